#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Where the art sources and the generated resources are, and small readers for the tests.
namespace art_test {

inline std::filesystem::path ArtDir() { return std::filesystem::path(BS_TEST_DIR) / ".." / "assets" / "art"; }
inline std::filesystem::path DataDir() { return std::filesystem::path(BS_TEST_DIR) / ".." / "assets" / "data"; }
inline std::filesystem::path ResourceDir() { return BS_RESOURCE_DIR; }

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::istringstream in(ReadText(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

inline nlohmann::ordered_json ReadJson(const std::filesystem::path& path) {
    return nlohmann::ordered_json::parse(ReadText(path));
}

} // namespace art_test
