/*
 * Holds notifications in plain lists instead of showing them, and registers itself with the
 * notification controller for its own lifetime. Scheduling adds to a list that cancelling empties,
 * while channels stay and clearing what is displayed is only counted.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/services/NotificationController.h"

namespace game {

// Keeps what is scheduled as the system would (cancelled ones go), and installs itself while it lives.
class FakeNotifications : public NotificationService {
public:
    FakeNotifications() { NotificationController::SetService(this); }
    ~FakeNotifications() override { NotificationController::SetService(nullptr); }
    // A copy's destructor would unset the service while the original is still in use.
    FakeNotifications(const FakeNotifications&) = delete;
    FakeNotifications& operator=(const FakeNotifications&) = delete;

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const LocalNotification& notification) override { scheduled.push_back(notification); }
    void CancelAll() override { scheduled.clear(); }
    void ClearDisplayed() override { ++clears; }
    std::optional<std::string> LaunchIntent() override { return launchedFrom; }

    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    std::optional<std::string> launchedFrom;
    int clears = 0;
};

}  // namespace game
