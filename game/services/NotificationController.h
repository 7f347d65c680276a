#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/services/NotificationService.h"

namespace game {

// The game's local notifications: the end of the build queue, and three reminders (one, three and
// seven days after the player leaves) of the floors left to the next milestone. The game schedules
// them when it is paused and removes them when it comes back. Registered as Controller::notifications.
class NotificationController : public engine::Component {
public:
    static constexpr const char* QUEUE_END_NOTIFICATION = "end_of_the_queue";
    static constexpr const char* REMINDER_NOTIFICATION = "reminder_";
    static constexpr const char* CHANNEL_ID = "brick_spire_channel";
    static constexpr const char* SMALL_ICON = "notification_icon_small";

    // Delays of the reminders in seconds, in order; the level controller fills it at its set-up.
    std::vector<int> configNotifications;
    engine::Color androidNotificationAccentColor{0, 0, 1, 1};

    // The device's service (not owned); without one nothing is scheduled.
    static void SetService(NotificationService* service) { notificationService = service; }

    void Awake() override;
    void OnDestroy() override;
    // Registers the channel.
    void Start() override;

    void ScheduleQueueEndNotification(float seconds);
    // The reminders "reminder_1"... of `levelsCount` floors left until milestone `id`.
    void ScheduleGlobalNotifications(int levelsCount, int id);
    void RemoveAllNotifications();
    void SetConfigNotifications(std::vector<int> notifications) { configNotifications = std::move(notifications); }
    // Clears the notifications on display and reports the one the game was opened through.
    static void CheckIfAppWasOpenedFromNotification();

private:
    void Schedule(const std::string& identifier, const std::string& title, const std::string& text,
                  double seconds) const;

    static inline NotificationService* notificationService = nullptr;
};

} // namespace game
