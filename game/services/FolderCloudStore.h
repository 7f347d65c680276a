#pragma once

#include <filesystem>

#include "game/services/CloudStore.h"

namespace game {

// The cloud copy in a folder: "<key>" holds the bytes and "<key>.progress" the floor count. Each is
// replaced whole, so another device syncing the folder never reads half a save.
class FolderCloudStore : public CloudStore {
public:
    explicit FolderCloudStore(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<std::vector<uint8_t>> Load(const std::string& key) override;
    void Store(const std::string& key, const std::vector<uint8_t>& bytes, int progress) override;

private:
    std::filesystem::path folder;
};

} // namespace game
