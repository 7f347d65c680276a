/*
 * Checks the static Leaderboards against a games service that records each request and keeps its
 * callback, so the test decides when an answer comes and what it says. Login or Show starts a
 * sign-in, a success unlocks reports, rank lookups and the cloud save, and ranks then arrive
 * through the stored callbacks. Leaderboards and PlatformsFeatures hold static state, which the
 * fixture resets around each test.
 */
#include <gtest/gtest.h>

#include "game/services/Leaderboards.h"
#include "game/services/PlatformsFeatures.h"
#include "tests/support/FakeGamesService.h"

namespace game {
namespace {

struct LeaderboardsTest : testing::Test {
    FakeGamesService service;

    void SetUp() override {
        Leaderboards::Reset();
        PlatformsFeatures::Reset();
        Leaderboards::SetService(&service);
    }
    void TearDown() override {
        // The service is a member of the fixture, so the static pointer to it is cleared before
        // the fixture goes.
        Leaderboards::SetService(nullptr);
        Leaderboards::Reset();
        PlatformsFeatures::Reset();
    }
    void SignIn(bool success = true) {
        Leaderboards::Login();
        ASSERT_FALSE(service.signIns.empty());
        // Answers the newest request, so after a failed sign-in this completes the retry and not
        // the first attempt.
        service.signIns.back()(success);
    }
};

TEST_F(LeaderboardsTest, TheStandingIsTheShareOfEntriesAtOrBelowThePlayer) {
    const struct {
        int rank, total;
        double expected;
    } cases[] = {{1, 1000, 1.0}, {1000, 1000, 0.001}, {500, 1000, 0.501}, {3, 3, 1.0 / 3}};
    // The share is (total - rank + 1) / total: rank 500 of 1000 gives 501 / 1000 = 0.501, and the
    // last of 3 gives 1 / 3.
    for (const auto& c : cases) {
        Leaderboards::SetUserRank(c.rank, c.total);
        EXPECT_DOUBLE_EQ(Leaderboards::UserRank(), c.expected) << c.rank << " of " << c.total;
    }
    Leaderboards::SetUserRank(0, 1000);
    Leaderboards::SetUserRank(5, 0);
    EXPECT_DOUBLE_EQ(Leaderboards::UserRank(), 1.0 / 3) << "a rank or total of 0 changes nothing";
}

TEST_F(LeaderboardsTest, BeforeSignInNothingIsReportedAndShowSignsInInstead) {
    Leaderboards::Report(12);
    Leaderboards::GetScores();
    EXPECT_TRUE(service.reports.empty());
    EXPECT_TRUE(service.rankRequests.empty());
    Leaderboards::Show();
    EXPECT_TRUE(service.screens.empty());
    EXPECT_EQ(service.signIns.size(), 1u);
    EXPECT_EQ(Leaderboards::Status(), Leaderboards::AuthStatus::IN_PROCESS);
}

// Three calls while one sign-in is open make a single request. A failure returns the status to
// NOT_AUTHENTICATED, which lets the next Login ask again; a success makes further Logins do
// nothing.
TEST_F(LeaderboardsTest, ASignInStartsOnceAndAFailedOneCanBeRetried) {
    Leaderboards::Login();
    Leaderboards::Login();
    Leaderboards::Show();
    ASSERT_EQ(service.signIns.size(), 1u) << "nothing new while a sign-in is under way";
    service.signIns[0](false);
    EXPECT_EQ(Leaderboards::Status(), Leaderboards::AuthStatus::NOT_AUTHENTICATED);
    EXPECT_FALSE(PlatformsFeatures::IsInitialized());
    SignIn();
    EXPECT_EQ(Leaderboards::Status(), Leaderboards::AuthStatus::AUTHENTICATED);
    EXPECT_TRUE(PlatformsFeatures::IsInitialized()) << "a sign-in opens the way to the cloud save";
    Leaderboards::Login();
    EXPECT_EQ(service.signIns.size(), 2u) << "nothing new after a success";
    ASSERT_EQ(service.rankRequests.size(), 1u) << "the sign-in fetches the rank";
    EXPECT_EQ(service.rankRequests[0].leaderboardId, "earth");
}

TEST_F(LeaderboardsTest, ScoresGoToTheCurrentBoardAndAStaleRankIsDropped) {
    SignIn();
    Leaderboards::Report(40);
    Leaderboards::GetScores();
    // Rank 2 of 4 gives (4 - 2 + 1) / 4 = 0.75.
    service.rankRequests.back().done(LeaderboardRank{2, 4});
    EXPECT_DOUBLE_EQ(Leaderboards::UserRank(), 0.75);

    Leaderboards::GetScores();  // an Earth lookup still under way during the switch
    // Copied out now, because the switch adds the Moon's request and back() then means that one.
    auto earthAnswer = service.rankRequests.back().done;
    Leaderboards::SwitchLeaderboard(1);
    EXPECT_DOUBLE_EQ(Leaderboards::UserRank(), 0) << "0 until the Moon's rank comes";
    // Accepted, first of 4 would show as 1, so the 0 below proves that the answer was dropped.
    earthAnswer(LeaderboardRank{1, 4});
    EXPECT_DOUBLE_EQ(Leaderboards::UserRank(), 0) << "the Earth's late answer is dropped";
    Leaderboards::Report(3);
    EXPECT_EQ(service.reports, (std::vector<std::string>{"earth:40", "moon:3"}));
    // The same Moon request is answered twice, first with a failure and then with a rank, to show
    // that the failure neither changes the rank nor blocks a later answer.
    service.rankRequests.back().done(std::nullopt);
    EXPECT_DOUBLE_EQ(Leaderboards::UserRank(), 0) << "a failed lookup leaves the rank as it was";
    service.rankRequests.back().done(LeaderboardRank{1, 1});
    EXPECT_DOUBLE_EQ(Leaderboards::UserRank(), 1);
    Leaderboards::Show();
    EXPECT_EQ(service.screens, std::vector<std::string>{"moon"});
}

} // namespace
} // namespace game
