// Feeds arbitrary bytes to the preferences store as the content of its file. Loading must never
// throw; what it keeps must save, and saving what a saved file loads must give the same bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Preferences.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // In memory where the system has such a folder: the store syncs every file it writes.
    static const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    static const std::filesystem::path folder = base / ("bs-preferences-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);  // also the copies of damaged files the last input left
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "preferences.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    engine::Preferences store(file);
    if (!store.KeptFileReason().empty()) __builtin_trap();  // a regular file is read or copied aside
    store.Save();
    const std::string saved = ReadAll(file);
    engine::Preferences again(file);
    again.Save();
    if (ReadAll(file) != saved) __builtin_trap();
    return 0;
}
