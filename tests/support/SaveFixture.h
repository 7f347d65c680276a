#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tests {

// Writes the save described by a JSON file to `target` with savetool, as a player would make one;
// true when savetool could.
inline bool EncodeSave(const std::string& json, const std::filesystem::path& target) {
    const std::string command = std::string(BS_BIN_DIR) + "/savetool encode " + json + " " + target.string() + " > /dev/null";
    return std::system(command.c_str()) == 0;
}

} // namespace tests
