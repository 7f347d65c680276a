#pragma once

#include <functional>
#include <string>

#include "game/services/CloudSavePlugin.h"

namespace game {

// The bridge to the cloud-save plugin and a few native services: the cloud save goes down only
// after the games-service sign-in and up only once that download has been handled, so a fresh
// install never overwrites a richer cloud save; native dialogs, the clipboard, the review prompt
// and the player's rank lookup. Used through its static members on the main thread.
class PlatformsFeatures {
public:
    static constexpr int REVIEW_PROMPT_SDK = 21;

    // Installs the plugin (not owned) and registers its download callback.
    static void Initialize(CloudSavePlugin* plugin);
    // Back to a run's start: not signed in, nothing downloaded (tests).
    static void Reset();

    // Asks the plugin for the cloud save once signed in; the copy arrives later. Always false.
    static bool GetCloudSave(const std::string& filePath, const std::string& key);
    // Uploads the file once signed in and once this run's download has been handled.
    static void SendCloudSave(const std::string& filePath, const std::string& key, int progress);
    static void ShowNativeAlert(const std::string& title, const std::string& message);
    static void WriteToClipboard(const std::string& data);
    // The system's review prompt, or the game's own rate-us popup where the system has none.
    static void ShowRequestReview();
    // The system volume; no platform reports it, so it is always 1.
    static float GetVolume() { return 1.0f; }
    // Looks up the player's rank on leaderboard `id` and hands it to the leaderboards; an answer for
    // a leaderboard that is no longer current is dropped.
    static void GetUserRank(const std::string& id);
    // The games-service sign-in succeeded: the cloud save may come down.
    static void GamesServiceLogged();
    // The plugin's end of a download, from any thread; handled on the main thread.
    static void AndroidCloudSaveLoaded();

    // Where a downloaded cloud save goes (the save subsystem's reader), and what asks for it after
    // sign-in; both run on the main thread.
    static inline std::function<void()> availableCloudSave;
    static inline std::function<void()> checkCloudSave;
    // Shows the game's own rate-us popup (the display's operation).
    static inline std::function<void()> showRateUsPopup;

    static bool IsInitialized() { return isInitialized; }
    static bool IsLoadChecked() { return isLoadChecked; }
    static bool IsLoadHandled() { return isLoadHandled; }

private:
    static inline CloudSavePlugin* cloudSavePlugin = nullptr;
    static inline bool isInitialized = false;
    static inline bool isLoadChecked = false;
    static inline bool isLoadHandled = false;
};

} // namespace game
