#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "game/services/NotificationService.h"

namespace app {

// Local notifications on a desktop: what falls due while the game runs is shown through the
// desktop's notification service, from a worker thread that sleeps until the next one is due.
// Nothing outlives the run (a desktop has no service that would wake the game later).
class DesktopNotifications : public game::NotificationService {
public:
    DesktopNotifications();
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void RegisterChannel(const game::NotificationChannel& channel) override;
    void Schedule(const game::LocalNotification& notification) override;
    void CancelAll() override;
    void ClearDisplayed() override {}
    std::optional<std::string> LaunchIntent() override { return std::nullopt; }

private:
    using Clock = std::chrono::steady_clock;
    struct Due {
        Clock::time_point at;
        game::LocalNotification notification;
    };

    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Due> pending;
    std::string appName = "Brick Spire";
    bool stopping = false;
    std::thread worker;
};

}  // namespace app
