#include "game/services/PlatformsFeatures.h"

#include "engine/core/MainThreadQueue.h"
#include "game/services/Leaderboards.h"

namespace game {

void PlatformsFeatures::Initialize(CloudSavePlugin* plugin) {
    cloudSavePlugin = plugin;
    if (plugin) plugin->RegisterCallback([] { AndroidCloudSaveLoaded(); });
}

void PlatformsFeatures::Reset() {
    isInitialized = false;
    isLoadChecked = false;
    isLoadHandled = false;
}

bool PlatformsFeatures::GetCloudSave(const std::string& filePath, const std::string& key) {
    if (!isInitialized || !cloudSavePlugin) return false;
    cloudSavePlugin->LoadCloudSave(filePath, key);
    isLoadChecked = true;
    return false;
}

void PlatformsFeatures::SendCloudSave(const std::string& filePath, const std::string& key, int progress) {
    // Not before the download has been read: a fresh game's first save would otherwise replace a
    // richer cloud save still on its way down.
    if (!isInitialized || !isLoadChecked || !isLoadHandled || !cloudSavePlugin) return;
    cloudSavePlugin->SaveToCloud(filePath, key, progress);
}

void PlatformsFeatures::ShowNativeAlert(const std::string& title, const std::string& message) {
    if (cloudSavePlugin) cloudSavePlugin->ShowDialog(title, message, "OK");
}

void PlatformsFeatures::WriteToClipboard(const std::string& data) {
    if (cloudSavePlugin) cloudSavePlugin->CopyToClipboard(data);
}

void PlatformsFeatures::ShowRequestReview() {
    if (cloudSavePlugin && cloudSavePlugin->SdkVersion() >= REVIEW_PROMPT_SDK) cloudSavePlugin->ShowReview();
    else if (showRateUsPopup) showRateUsPopup();
}

void PlatformsFeatures::GetUserRank(const std::string& id) {
    GamesService* service = Leaderboards::Service();
    if (!service) return;
    service->LoadUserRank(id, [id](std::optional<LeaderboardRank> rank) {
        if (!rank || id != Leaderboards::CurrentLeaderboardId()) return;
        Leaderboards::SetUserRank(rank->rank, rank->total);
    });
}

void PlatformsFeatures::GamesServiceLogged() {
    isInitialized = true;
    if (checkCloudSave) checkCloudSave();
}

void PlatformsFeatures::AndroidCloudSaveLoaded() {
    // The plugin may report from its own thread; the save subsystem may switch the running game.
    engine::MainThreadQueue::Main().Post([] {
        if (availableCloudSave) availableCloudSave();
        isLoadHandled = true;
    });
}

} // namespace game
