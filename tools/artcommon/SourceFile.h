#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

// Reads a whole text file; throws std::runtime_error naming it when it cannot.
std::string ReadText(const std::filesystem::path& path);
// Reads a JSON file with its keys in file order; parse errors name the file.
nlohmann::ordered_json ReadJson(const std::filesystem::path& path);
// Reads a list file: one name a line, blank lines skipped; a repeated name is an error.
std::vector<std::string> ReadNameList(const std::filesystem::path& path);
// Writes bytes, making the folders above; only rewrites when the content changed, so builds that
// change nothing leave the files' times alone.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::filesystem::path& path, const std::string& text);

} // namespace tools
