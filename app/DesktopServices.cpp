/*
 * Creates the desktop's implementations of the game's services and plugs them into the game's
 * static hooks for as long as the object lives. The constructor picks local folders or the server
 * by whether --server was given, and the destructor unplugs the services before they are
 * destroyed. Game code then reaches them through those hooks, while save failures and haptics come
 * back to this object through the two interfaces it implements.
 */
#include "app/DesktopServices.h"

#include <filesystem>

#include <sys/utsname.h>

#include "app/DesktopNotifications.h"
#include "engine/core/DataPath.h"
#include "engine/core/HttpClient.h"
#include "engine/core/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Rumble.h"
#include "game/core/PersistentManager.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/services/Analytics.h"
#include "game/services/FolderCloudStore.h"
#include "game/services/Leaderboards.h"
#include "game/services/LocalAnalytics.h"
#include "game/services/LocalCrashFolder.h"
#include "game/services/LocalGamesService.h"
#include "game/services/NotificationController.h"
#include "game/services/PlatformsFeatures.h"
#include "game/services/ServerCloudStore.h"
#include "game/services/ServerConnection.h"
#include "game/services/ServerCrashUploader.h"
#include "game/services/ServerGamesService.h"
#include "game/services/StoreCloudSave.h"
#include "game/ui/UIController.h"

namespace app {
namespace {

constexpr const char* VERSION = "0.1.0";
// Sending and fetching the cloud copy both use this key, and they have to agree for a sent save to
// be found again.
constexpr const char* CLOUD_KEY = "saving";

// The device's model as the crash reports name it: the system and the machine ("Linux x86_64").
std::string DeviceName() {
    utsname name{};
    if (uname(&name) != 0) return "unknown";
    return std::string(name.sysname) + " " + name.machine;
}

}  // namespace

DesktopServices::DesktopServices(const CommandLine& commandLine) : rumble(std::make_unique<engine::Rumble>()) {
    InstallAnalytics(commandLine);
    InstallCloudAndLeaderboards(commandLine);
    game::Vibration::SetService(this);
    game::PersistentManager::SetReporter(this);
    notifications = std::make_unique<DesktopNotifications>();
    game::NotificationController::SetService(notifications.get());
}

// The body runs before the members are destroyed, so the hooks are cleared while the services they
// point to still exist. The members then go in reverse order of declaration: the cloud save before
// its store, and the store and games service before the connection they use.
DesktopServices::~DesktopServices() {
    game::NotificationController::SetService(nullptr);
    game::PersistentManager::SetReporter(nullptr);
    game::PersistentManager::sendToCloud = nullptr;
    game::Vibration::SetService(nullptr);
    game::Leaderboards::SetService(nullptr);
    game::PlatformsFeatures::Initialize(nullptr);
    game::PlatformsFeatures::availableCloudSave = nullptr;
    game::PlatformsFeatures::checkCloudSave = nullptr;
    game::PlatformsFeatures::showRateUsPopup = nullptr;
    game::Analytics::SetCrashUploader(nullptr);
    // `analytics` is null when the host brought its own sinks, and those are left in place.
    // Otherwise the sinks are taken out first, and the flush follows once the game no longer has
    // them.
    if (analytics) {
        game::Analytics::SetSinks({});
        game::Analytics::Reset();
        analytics->Flush();
    }
}

void DesktopServices::InstallAnalytics(const CommandLine& commandLine) {
    const std::filesystem::path data = engine::DataPath::Persistent();
    // A host that brought its own analytics (a test watching the run's events) keeps them.
    const game::AnalyticsSinks& installed = game::Analytics::Sinks();
    // A single sink is enough to count as the host's own setup; the missing ones are not filled
    // in.
    if (!installed.appEvents && !installed.cloud && !installed.mobile) {
        analytics = std::make_unique<game::LocalAnalytics>(data / "analytics");
        game::Analytics::SetSinks(analytics->Sinks());
    }
    game::Analytics::SetReachability([] { return engine::NetworkReachability::IsReachable(); });
    if (commandLine.server.empty()) {
        crashes = std::make_unique<game::LocalCrashFolder>(data / "crash-reports", DeviceName(), VERSION);
    } else {
        crashes = std::make_unique<game::ServerCrashUploader>(
            game::ServerAddress{commandLine.server, commandLine.serverCa}, DeviceName(), VERSION,
            engine::HttpClient::Shared());
    }
    game::Analytics::SetCrashUploader(crashes.get());
    // Runs last, when the sinks, the reachability check and the crash uploader are all in place.
    game::Analytics::Init();
}

void DesktopServices::InstallCloudAndLeaderboards(const CommandLine& commandLine) {
    const std::filesystem::path data = engine::DataPath::Persistent();
    if (commandLine.server.empty()) {
        games = std::make_unique<game::LocalGamesService>(data / "leaderboard.json");
        // --cloud-dir matters only in this branch; with a server it is not read. Without either
        // flag the copy goes to "cloud" in the data folder.
        const std::filesystem::path folder =
            commandLine.cloudDir.empty() ? data / "cloud" : std::filesystem::path(commandLine.cloudDir);
        cloudStore = std::make_unique<game::FolderCloudStore>(folder);
    } else {
        // One connection serves both the leaderboards and the cloud store. They are handed a
        // reference to it, so it has to be declared before them in the class to be destroyed after
        // them.
        connection = std::make_unique<game::ServerConnection>(game::ServerAddress{commandLine.server, commandLine.serverCa},
                                                              data / "server-account.json", "Builder",
                                                              engine::HttpClient::Shared());
        games = std::make_unique<game::ServerGamesService>(*connection);
        cloudStore = std::make_unique<game::ServerCloudStore>(*connection);
    }
    cloud = std::make_unique<game::StoreCloudSave>(*cloudStore);
    cloud->readFile = [](const std::string& path) { return game::PersistentManager::ReadUnderSaveLock(path); };
    cloud->showDialog = [](const std::string& title, const std::string& message) {
        // The platform is looked up at each call and not kept, since there may be none. The
        // message then goes to the log, while copying to the clipboard below does nothing.
        if (engine::Platform* platform = engine::Platform::Current()) platform->ShowMessageBox(title, message);
        else engine::Log::Warning("{}: {}", title, message);
    };
    cloud->copyToClipboard = [](const std::string& text) {
        if (engine::Platform* platform = engine::Platform::Current()) platform->SetClipboardText(text);
    };
    game::Leaderboards::SetService(games.get());
    game::PlatformsFeatures::Initialize(cloud.get());
    game::PlatformsFeatures::availableCloudSave = game::PersistentManager::AvailableCloudSave;
    // The desktop has no review prompt of its own: the game's rating popup asks.
    game::PlatformsFeatures::showRateUsPopup = [] {
        // The UI is read when the popup is asked for, because it may not exist when this hook is
        // installed.
        if (game::Controller::ui) game::Controller::ui->ShowAndroidReviewUsPopup();
    };
    game::PlatformsFeatures::checkCloudSave = [] {
        game::PlatformsFeatures::GetCloudSave(game::PersistentManager::CloudSavingPath().string(), CLOUD_KEY);
    };
    // The hooks set here capture nothing, so none of them holds a pointer to this object.
    game::PersistentManager::sendToCloud = [](const std::filesystem::path& saving, int totalFloors) {
        game::PlatformsFeatures::SendCloudSave(saving.string(), CLOUD_KEY, totalFloors);
    };
}

void DesktopServices::DiskFull() {
    const game::Localization* words = game::Controller::localization;
    // The disk can fill up before the translations are loaded. The alert then shows the bare keys,
    // the same ones that are looked up below.
    if (!words) return game::PlatformsFeatures::ShowNativeAlert("disk_full", "not_enough_space");
    game::PlatformsFeatures::ShowNativeAlert((*words)["disk_full"], (*words)["not_enough_space"]);
}

void DesktopServices::Crash(const std::string& point, const std::string& message, std::vector<uint8_t> saving) {
    // `saving` is this function's own copy, so its bytes are moved on instead of being copied
    // again.
    game::Analytics::SendCrash(std::move(saving), point, message);
}

void DesktopServices::Play(game::Haptic haptic) {
    // The game decides how strong and how long each haptic is; this class only passes the two
    // numbers to the motor.
    const game::HapticFeel feel = game::Vibration::Feel(haptic);
    rumble->Play(feel.strength, feel.milliseconds);
}

}  // namespace app
