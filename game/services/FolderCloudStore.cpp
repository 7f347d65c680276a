/*
 * Keeps each cloud copy as plain files under one folder. A missing file loads as no copy, while
 * one that exists but cannot be opened throws, so an unreadable save is not mistaken for an absent
 * one.
 */
#include "game/services/FolderCloudStore.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/AtomicFile.h"

namespace game {

std::optional<std::vector<uint8_t>> FolderCloudStore::Load(const std::string& key) {
    const auto path = folder / key;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (std::filesystem::exists(path)) throw std::runtime_error("cannot read the cloud copy " + path.string());
        return std::nullopt;
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void FolderCloudStore::Store(const std::string& key, const std::vector<uint8_t>& bytes, int progress) {
    std::filesystem::create_directories(folder);
    // The bytes go first: if this write throws, the progress file keeps its old count.
    engine::AtomicFile::Write(folder / key, bytes);
    engine::AtomicFile::Write(folder / (key + ".progress"), std::to_string(progress));
}

} // namespace game
