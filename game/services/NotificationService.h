#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace game {

// A notification channel as the system keeps it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

// One notification to show later.
struct LocalNotification {
    std::string identifier;  // also its intent data: it comes back when the player opens the game through it
    std::string title;
    std::string text;
    double fireInSeconds = 0;
    std::string channel;
    std::string smallIcon;
    engine::Color accentColor;
};

// The device's local notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Cancels every scheduled notification of the game.
    virtual void CancelAll() = 0;
    // Removes the game's notifications on display.
    virtual void ClearDisplayed() = 0;
    // The identifier of the notification the game was opened through, if it was.
    virtual std::optional<std::string> LaunchIntent() = 0;
};

} // namespace game
