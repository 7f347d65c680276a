#include <gtest/gtest.h>

#include <string>

#include "app/StandInHud.h"
#include "app/StandInTapChallenge.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/support/FakeAnalytics.h"

namespace {

constexpr double FRAME = 0.05;

class Tutorials : public game::GameController {
public:
    bool IsAllTutorials() const override { return true; }
};

// A game left alone during a challenge: the stand-in display's countdown ends it and its end
// popup closes itself, so the building goes on.
struct StandInTapChallengeTest : ::testing::Test {
    engine::Scene scene;
    engine::Application app{scene};
    game::FakeAnalytics analytics;
    Tutorials tutorials;
    app::StandInHud* hud = nullptr;
    game::LevelsController* levels = nullptr;

    StandInTapChallengeTest() {
        engine::Time::Reset();
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        game::Controller::game = &tutorials;
        hud = scene.CreateObject("Hud")->AddComponent<app::StandInHud>();
        levels = scene.CreateObject("Levels")->AddComponent<game::LevelsController>();
        levels->ReadArrays(game::testing::TestCostTable());
        levels->FillTypeFloors();
        app.RunFrame(FRAME);
    }
    // The global pointer would otherwise outlive the member it points to.
    ~StandInTapChallengeTest() override { game::Controller::game = nullptr; }

    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses none:
    // 1.5 s are 30 frames.
    void RunSeconds(double seconds) { app.RunFrames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }
};

}  // namespace

TEST_F(StandInTapChallengeTest, CountdownEndsTheChallengeAsLostAndThePopupCollectsItself) {
    levels->StartTapChallenge();
    app::StandInTapChallenge& shown = hud->TapChallenge();
    // 1.4 s of announcement and 15 s of countdown end at 16.4 s. This stops at 15.9 s, and the
    // next 1.5 s reach 17.4 s.
    RunSeconds(1.4 + 15 - 0.5);
    EXPECT_EQ(levels->mode, game::GameMode::TAP) << "the countdown starts after the announcement";
    RunSeconds(1.5);
    EXPECT_EQ(levels->mode, game::GameMode::AUTO);
    ASSERT_TRUE(shown.IsEndPopupShown());
    EXPECT_NEAR(levels->tapClickPerSecond, 3.0f, 1e-6);

    RunSeconds(app::StandInTapChallenge::AUTO_COLLECT_SECONDS + 0.5);
    EXPECT_FALSE(shown.IsEndPopupShown());
    ASSERT_FALSE(analytics.events.empty());
    const std::string& end = analytics.events.back();
    EXPECT_EQ(end.rfind("end_tap_challenge: false, 15.", 0), 0u) << end;
    EXPECT_NE(end.find(", false, 3.000000, none"), std::string::npos) << "collected, not watched: " << end;
}

TEST_F(StandInTapChallengeTest, WonChallengeStopsTheCountdown) {
    levels->StartTapChallenge();
    RunSeconds(3);
    // One tap short of the goal, so the single Tap below wins.
    levels->challengeTaps = levels->challengeTapsNeeds - 1;
    levels->Tap();
    ASSERT_EQ(levels->mode, game::GameMode::AUTO);
    EXPECT_FALSE(hud->TapChallenge().IsCounting());
    // Runs to 23 s, well past the 16.4 s at which an unstopped countdown would end.
    RunSeconds(20);
    int ends = 0;
    for (const std::string& event : analytics.events) ends += event.rfind("end_tap_challenge: true", 0) == 0;
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(levels->tapClickPerSecond, 4.0f, 1e-6) << "no second end as a loss";
}
