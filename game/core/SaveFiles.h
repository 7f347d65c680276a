#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace game {

// The plain file operations of the save module.
class SaveFiles {
public:
    // The whole file; empty when it is missing or unreadable.
    static std::vector<uint8_t> Read(const std::filesystem::path& path);
    // True when the file exists and holds at least one byte.
    static bool HasContent(const std::filesystem::path& path);
    // Copies an unreadable file to "<name>.damaged-<digest>" beside it, once per content, so that
    // no later save can overwrite the only copy; returns the copy's path (empty when it failed).
    static std::filesystem::path KeepAside(const std::filesystem::path& path);
};

}  // namespace game
