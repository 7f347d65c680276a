// The game going to the background and coming back, on the whole game headless: the reminders and
// the end of the build queue are left scheduled while it is away, and taken back on return.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/construction/Sequence.h"
#include "game/core/EmbeddedClock.h"
#include "game/core/GameController.h"
#include "game/core/Ticks.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeNotifications.h"
#include "tests/support/HeadlessGame.h"

namespace {

// Counted in 100 ns ticks from the start of the year 1: 738,885 days of 864,000,000,000 ticks
// each.
constexpr int64_t NOW = 638396640000000000;  // 2024-01-01

class PauseResumeScenario : public tests::HeadlessGame {
protected:
    // Members are built before SetUp and destroyed after TearDown, so both fakes are there for the
    // whole run of each test.
    game::FakeNotifications notifications;
    game::FakeAnalytics analytics;

    void TearDown() override {
        // The clock is static and outlives the fixture; left fixed, it would carry this test's
        // time into the next one.
        game::EmbeddedClock::fixedNow = 0;
        HeadlessGame::TearDown();
    }
    // The pointer leads into the fake's own list, so read it before a return to the game empties
    // that list. Null means nothing is scheduled under that identifier.
    const game::LocalNotification* Scheduled(const std::string& identifier) const {
        auto found = std::find_if(notifications.scheduled.begin(), notifications.scheduled.end(),
                                  [&](const game::LocalNotification& n) { return n.identifier == identifier; });
        return found == notifications.scheduled.end() ? nullptr : &*found;
    }
    // Comparing the whole list, not one entry, also catches an event reported twice or out of
    // order.
    std::vector<std::string> EventsNamed(const std::string& prefix) const {
        return analytics.EventsStartingWith(prefix);
    }
};

TEST_F(PauseResumeScenario, APausedGameLeavesRemindersAndTheQueueEndAndTakesThemBackOnReturn) {
    Levels().SetStartTimestamp(NOW);
    game::Controller::game->SetHard(17);
    ASSERT_TRUE(Levels().levels.Put(0));
    ASSERT_TRUE(Levels().levels.Put(0));
    const game::Sequence& sequence = *game::Controller::sequence;
    // Read before the pause, for the queue's expected end below; with no floor under way nothing
    // is left to add.
    const double leftInFloor = sequence.HasNext() ? sequence.GetCountToEnd() : 0;
    // Drops what the start and the set-up above reported, so the exact lists below hold only the
    // pause and the return.
    analytics.events.clear();

    application->SetPaused(true);
    ASSERT_EQ(notifications.scheduled.size(), 4u);
    // One, three and seven days in seconds.
    const std::vector<double> days{86400, 259200, 604800};
    for (int i = 0; i < 3; ++i) {
        const game::LocalNotification* reminder = Scheduled("reminder_" + std::to_string(i + 1));
        ASSERT_NE(reminder, nullptr) << i;
        EXPECT_EQ(reminder->fireInSeconds, days[static_cast<size_t>(i)]);
        EXPECT_EQ(reminder->title, "So close!");
        // A new game: all 300 floors of the first milestone are still to build.
        EXPECT_NE(reminder->text.find("300"), std::string::npos) << reminder->text;
    }
    const game::LocalNotification* queueEnd = Scheduled("end_of_the_queue");
    ASSERT_NE(queueEnd, nullptr);
    // Two queued floors of 1200 blocks plus the rest of the current one, at four blocks a second:
    // with nothing left over, 2400 / 4 = 600 s.
    EXPECT_DOUBLE_EQ(queueEnd->fireInSeconds, (2 * 1200 + leftInFloor) / 4);
    EXPECT_EQ(EventsNamed("app_lifetime"), std::vector<std::string>{"app_lifetime: pause"});
    EXPECT_EQ(EventsNamed("hard_currency"), std::vector<std::string>{"hard_currency: 17"});

    notifications.launchedFrom = "reminder_2";
    // The same moment as the start timestamp, so the return brings no time away with it.
    game::EmbeddedClock::fixedNow = NOW;
    application->SetPaused(false);
    EXPECT_TRUE(notifications.scheduled.empty());
    EXPECT_EQ(notifications.clears, 1);
    EXPECT_EQ(EventsNamed("app_lifetime"), (std::vector<std::string>{"app_lifetime: pause", "app_lifetime: resume"}));
    EXPECT_EQ(EventsNamed("opened_from_notification"),
              std::vector<std::string>{"opened_from_notification: reminder_2"});
}

TEST_F(PauseResumeScenario, WithoutTheServersTimeNothingIsLeftScheduledButThePauseIsReported) {
    Levels().SetStartTimestamp(game::LevelsController::NO_TIME);  // the time server did not answer
    // With a floor queued, an empty schedule can only come from the missing time, not from an
    // empty queue.
    ASSERT_TRUE(Levels().levels.Put(0));
    application->SetPaused(true);
    EXPECT_TRUE(notifications.scheduled.empty());
    EXPECT_EQ(EventsNamed("app_lifetime"), std::vector<std::string>{"app_lifetime: pause"});
    application->SetPaused(false);
    EXPECT_EQ(notifications.clears, 1) << "what was on display is cleared on return";
    EXPECT_TRUE(EventsNamed("opened_from_notification").empty()) << "the player did not come through one";
}

// The reminders count toward the last location's next milestone, as its last save holds it.
TEST_F(PauseResumeScenario, OnceTheMoonIsBoughtTheRemindersTellOfItsMilestone) {
    Levels().SetStartTimestamp(NOW);
    // The game is not switched to the Moon: owning it is enough to change the text.
    game::Controller::game->UnlockMoon();
    application->SetPaused(true);
    const game::LocalNotification* reminder = Scheduled("reminder_1");
    ASSERT_NE(reminder, nullptr);
    EXPECT_NE(reminder->text.find("300"), std::string::npos) << reminder->text;
    // The Earth's first milestone is 300 too, so only these words tell the two apart.
    EXPECT_NE(reminder->text.find("moon sky"), std::string::npos) << reminder->text;
    EXPECT_EQ(Scheduled("end_of_the_queue"), nullptr) << "an empty queue has no end to tell of";
}

}  // namespace
