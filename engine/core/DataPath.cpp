#include "engine/core/DataPath.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

std::mutex overrideMutex;
std::filesystem::path overridePath;

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

void DataPath::SetOverride(const std::filesystem::path& path) {
    std::lock_guard lock(overrideMutex);
    overridePath = path;
}

std::filesystem::path DataPath::Resolve() {
    {
        std::lock_guard lock(overrideMutex);
        if (!overridePath.empty()) return overridePath;
    }
    if (const char* dir = NonEmptyEnv("BRICKSPIRE_DATA_DIR")) return dir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "brick-spire";
    }
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local/share/brick-spire";
    return std::filesystem::current_path() / "brick-spire-data";
}

std::filesystem::path DataPath::Persistent() {
    std::filesystem::path path = Resolve();
    std::error_code ignored; // a folder that cannot be made shows up as a clear error on first write
    std::filesystem::create_directories(path, ignored);
    return path;
}

} // namespace engine
