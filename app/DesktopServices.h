#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "game/core/SaveReporter.h"
#include "game/services/Vibration.h"

namespace engine {
class Rumble;
}

namespace app {
class DesktopNotifications;
}

namespace game {
class CloudStore;
class CrashUploader;
class GamesService;
class LocalAnalytics;
class ServerConnection;
class StoreCloudSave;
}

namespace app {

// The platform services of a desktop, installed for the whole run: analytics to a bounded event
// file, crash reports and the cloud copy to the game's server (--server) or to folders of the data
// folder, leaderboards on the server or this device's best, haptics on a rumble motor, notifications
// through the desktop's notification service, and the
// save's failures reported as crash uploads and a native alert. Analytics a host installed before
// (a test watching a run) are kept. Removed again on destruction.
class DesktopServices : public game::SaveReporter, public game::HapticsService {
public:
    explicit DesktopServices(const CommandLine& commandLine);
    ~DesktopServices() override;
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    void DiskFull() override;
    void Crash(const std::string& point, const std::string& message, std::vector<uint8_t> saving) override;
    void Play(game::Haptic haptic) override;

private:
    void InstallAnalytics(const CommandLine& commandLine);
    void InstallCloudAndLeaderboards(const CommandLine& commandLine);

    std::unique_ptr<game::LocalAnalytics> analytics;
    std::unique_ptr<game::CrashUploader> crashes;
    std::unique_ptr<engine::Rumble> rumble;
    std::unique_ptr<game::ServerConnection> connection;
    std::unique_ptr<game::GamesService> games;
    std::unique_ptr<game::CloudStore> cloudStore;
    std::unique_ptr<game::StoreCloudSave> cloud;
    std::unique_ptr<DesktopNotifications> notifications;
};

}  // namespace app
