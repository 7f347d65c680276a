/*
 * Checks which phone notifications the game schedules and what it reports when one of them opened
 * it. The fake service records channels and scheduled notifications, and FakeAnalytics the events.
 * The controller gets ready in the first frame of the scene, which the fixture runs before each
 * test; after that the tests call it directly. Scheduling only adds, so a caller that wants a
 * fresh set removes the old one first.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "game/foundation/Controller.h"
#include "game/services/NotificationController.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeNotifications.h"

namespace game {
namespace {

struct NotificationControllerTest : testing::Test {
    FakeNotifications service;
    FakeAnalytics analytics;
    engine::Scene scene;
    // Declared after scene because it is built on it.
    engine::Application app{scene};
    NotificationController* notifications = nullptr;

    void SetUp() override {
        notifications = scene.CreateObject("Notifications")->AddComponent<NotificationController>();
        // One frame is enough for the component to start, register its channel and put itself into
        // Controller::notifications.
        app.RunFrames(1, 0.05);
    }
    std::vector<std::string> Scheduled() const {
        std::vector<std::string> texts;
        for (const auto& n : service.scheduled) {
            // The cast to int drops the fraction, so a delay of 42.5 seconds is shown as @42.
            texts.push_back(n.identifier + " " + n.title + " | " + n.text + " @" + std::to_string(int(n.fireInSeconds)));
        }
        return texts;
    }
};

TEST_F(NotificationControllerTest, RegistersItsChannelAndItselfWhenTheSceneStarts) {
    ASSERT_EQ(service.channels.size(), 1u);
    EXPECT_EQ(service.channels[0].id, "brick_spire_channel");
    EXPECT_EQ(service.channels[0].name, "Brick Spire");
    EXPECT_EQ(service.channels[0].description, "Generic notifications");
    EXPECT_EQ(service.channels[0].importance, 3);
    EXPECT_EQ(Controller::notifications, notifications);
}

TEST_F(NotificationControllerTest, RemindersFollowTheConfiguredDelaysInOrder) {
    notifications->ScheduleGlobalNotifications(12, 0);
    EXPECT_TRUE(service.scheduled.empty()) << "no delays configured yet";
    // One, three and seven days in seconds. Each entry gives one reminder, numbered from 1 in the
    // order of the list; an empty list gives none.
    notifications->configNotifications = {86400, 259200, 604800};
    notifications->ScheduleGlobalNotifications(12, 0);
    EXPECT_EQ(Scheduled(), (std::vector<std::string>{"reminder_1 so_close | 12 @86400", "reminder_2 so_close | 12 @259200",
                                                     "reminder_3 so_close | 12 @604800"}));
    EXPECT_EQ(service.scheduled[0].channel, "brick_spire_channel");
    EXPECT_EQ(service.scheduled[0].smallIcon, "notification_icon_small");
}

// Each pause schedules three reminders and one end-of-queue notification. Without the removal the
// second pause would leave 8 instead of 4.
TEST_F(NotificationControllerTest, TwoPausesLeaveOneSetBecauseEachRemovesAllFirst) {
    notifications->configNotifications = {86400, 259200, 604800};
    for (int pause = 0; pause < 2; ++pause) {
        notifications->RemoveAllNotifications();
        notifications->ScheduleGlobalNotifications(5, 1);
        notifications->ScheduleQueueEndNotification(42.5f);
    }
    EXPECT_EQ(service.scheduled.size(), 4u);
    EXPECT_EQ(Scheduled().back(), "end_of_the_queue construction_completed | grab_your_reward @42");
}

TEST_F(NotificationControllerTest, OpeningTheGameThroughAReminderIsReported) {
    NotificationController::CheckIfAppWasOpenedFromNotification();
    // The launching notification is cleared on the service even when there was none, while the
    // event is sent only when there is an identifier.
    EXPECT_EQ(service.clears, 1);
    EXPECT_TRUE(analytics.events.empty()) << "no launching notification, nothing reported";
    service.launchedFrom = "reminder_3";
    NotificationController::CheckIfAppWasOpenedFromNotification();
    EXPECT_EQ(analytics.events, std::vector<std::string>{"opened_from_notification: reminder_3"});
}

} // namespace
} // namespace game
