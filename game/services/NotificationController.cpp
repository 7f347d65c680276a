/*
 * Builds the texts of the game's reminders and passes them to the device's notification service,
 * which is shared by all instances and may be absent. Scheduling goes through one private method
 * that adds the channel, icon and colour. The service has to be set before Start, or the channel
 * is not registered here.
 */
#include "game/services/NotificationController.h"

#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/services/Analytics.h"

namespace game {

namespace {

std::string Localized(const std::string& key) {
    const Localization* words = Controller::localization;
    // Without a localization the key itself serves as the text.
    return words ? (*words)[key] : key;
}

} // namespace

void NotificationController::Awake() { Controller::notifications = this; }

void NotificationController::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying an older one does not
    // unregister its successor.
    if (Controller::notifications == this) Controller::notifications = nullptr;
}

void NotificationController::Start() {
    if (notificationService) notificationService->RegisterChannel({CHANNEL_ID, "Brick Spire", "Generic notifications", 3});
}

void NotificationController::Schedule(const std::string& identifier, const std::string& title,
                                      const std::string& text, double seconds) const {
    if (!notificationService) return;
    notificationService->Schedule(
        {identifier, title, text, seconds, CHANNEL_ID, SMALL_ICON, androidNotificationAccentColor});
}

void NotificationController::ScheduleQueueEndNotification(float seconds) {
    Schedule(QUEUE_END_NOTIFICATION, Localized("construction_completed"), Localized("grab_your_reward"), seconds);
}

void NotificationController::ScheduleGlobalNotifications(int levelsCount, int id) {
    const std::string title = Localized("so_close");
    // The phrase is built once, so all the reminders show the floors left at scheduling time,
    // however late they fire. Without a localization it is just the number, such as "12".
    const std::string text = Controller::localization ? LocalizationHelper::GetLeftUntilMilestonePhrase(levelsCount, id)
                                                      : std::to_string(levelsCount);
    for (std::size_t i = 0; i < configNotifications.size(); ++i) {
        // Delays of 86400 and 259200 seconds give "reminder_1" after one day and "reminder_2"
        // after three; an empty list schedules nothing.
        Schedule(REMINDER_NOTIFICATION + std::to_string(i + 1), title, text, configNotifications[i]);
    }
}

void NotificationController::RemoveAllNotifications() {
    if (notificationService) notificationService->CancelAll();
}

void NotificationController::CheckIfAppWasOpenedFromNotification() {
    if (!notificationService) return;
    // Clearing happens on any opening of the game, but the event is reported only when a
    // notification led to it.
    notificationService->ClearDisplayed();
    if (const auto intent = notificationService->LaunchIntent()) Analytics::OpenedFromNotification(*intent);
}

} // namespace game
