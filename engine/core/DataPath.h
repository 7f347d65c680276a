#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps files that outlive a run (saves, preferences). On Linux that is
// $XDG_DATA_HOME/brick-spire, else ~/.local/share/brick-spire; the environment variable
// BRICKSPIRE_DATA_DIR, and above it SetOverride, replace the whole path.
class DataPath {
public:
    // The persistent data folder, created when missing.
    static std::filesystem::path Persistent();
    // Uses `path` instead of the usual folder (tests, portable installs); an empty path undoes it.
    static void SetOverride(const std::filesystem::path& path);
    // The folder the rules above choose, without creating it.
    static std::filesystem::path Resolve();
};

} // namespace engine
