#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "game/core/GameController.h"
#include "game/core/PersistentManager.h"
#include "game/core/SaveFiles.h"
#include "game/foundation/Controller.h"
#include "game/services/Analytics.h"

namespace game {

std::vector<uint8_t> PersistentManager::ReadUnderSaveLock(const std::filesystem::path& path) {
    std::lock_guard lock(saveLock);
    return SaveFiles::Read(path);
}

void PersistentManager::AvailableCloudSave() {
    const std::filesystem::path path = CloudSavingPath();
    std::optional<SettingsV2> cloud;
    {
        // Read while no save is being written, so the copy is compared with a settled local game.
        std::lock_guard lock(saveLock);
        std::error_code error;
        if (!std::filesystem::exists(path, error)) return;
        if (std::filesystem::file_size(path, error) == 0) {
            std::filesystem::remove(path, error);
            return;
        }
        try {
            cloud = LoadSavingByVersions(path);
        } catch (const std::exception& failure) {
            engine::Log::Error("save: the cloud copy '{}' cannot be read: {}", path.string(), failure.what());
            Analytics::LogCrashReport(failure.what());
            Analytics::SendCrash(failure);
            return;
        }
    }
    // Outside the lock: the game that takes the copy goes on saving through it.
    if (Controller::game) Controller::game->LoadedCloudSaving(std::move(*cloud));
}

}  // namespace game
