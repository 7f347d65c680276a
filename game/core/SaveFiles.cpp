/*
 * Reads save files whole and keeps copies of damaged ones. KeepAside names a copy after a digest
 * of its content, so keeping the same bytes again finds the earlier copy, while different damage
 * gets a file of its own.
 */
#include "game/core/SaveFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// FNV-1a: a stable digest of a file's bytes, so the same damaged content is kept aside once.
uint64_t Digest(const std::vector<uint8_t>& bytes) {
    uint64_t hash = 1469598103934665603ull;
    for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

}  // namespace

std::vector<uint8_t> SaveFiles::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SaveFiles::HasContent(const std::filesystem::path& path) {
    // With an error code the file queries report trouble through it instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0;
}

std::filesystem::path SaveFiles::KeepAside(const std::filesystem::path& path) {
    std::vector<uint8_t> bytes = Read(path);
    // A missing or empty file has nothing worth keeping.
    if (bytes.empty()) return {};
    // Sixteen hexadecimal digits and the terminating zero.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Digest(bytes)));
    std::filesystem::path aside = path;
    aside += std::string(".damaged-") + digest;
    std::error_code error;
    if (std::filesystem::exists(aside, error)) return aside;
    // A failed copy is logged and answered with an empty path, so the exception does not reach the
    // caller.
    try {
        engine::AtomicFile::Write(aside, bytes);
        engine::Log::Warning("save: kept the unreadable '{}' as '{}'", path.string(), aside.string());
        return aside;
    } catch (const std::exception& failure) {
        engine::Log::Error("save: could not keep '{}' aside: {}", path.string(), failure.what());
        return {};
    }
}

}  // namespace game
