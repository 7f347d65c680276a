#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/bonuses/HoldManagerFeature.h"
#include "game/bonuses/SpeedFeature.h"
#include "game/foundation/Controller.h"
#include "tests/support/RecordingUi.h"

namespace game {
namespace {

constexpr float DT = 0.25f;

void Advance(TimeFeature& feature, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += DT) feature.Update(DT);
}

// The speed boost's and the hold manager's offer, run and cool-down, as the display hears them.
class BoostCycleTest : public ::testing::Test {
protected:
    RecordingUi ui;
    SpeedFeature speed;
    HoldManagerFeature hold;
};

TEST_F(BoostCycleTest, TheSpeedButtonIsOfferedRunsAMinuteAndIsOfferedAgain) {
    speed.ShowFirstTime();
    Advance(speed, 19.75f);
    EXPECT_EQ(ui.Count("ShowSpeedButton"), 0);
    Advance(speed, 0.25f);
    EXPECT_EQ(ui.Count("ShowSpeedButton"), 1);
    Advance(speed, 100);  // an offered button waits for the player
    EXPECT_EQ(ui.Count("ShowSpeedButton"), 1);

    speed.Enable();
    EXPECT_TRUE(speed.isEnabled);
    EXPECT_TRUE(ui.Has("DisableSpeedButtonAndSetTimer(60)"));
    EXPECT_TRUE(ui.Has("SpeedOn"));
    Advance(speed, 59.75f);
    EXPECT_TRUE(speed.isEnabled);
    Advance(speed, 0.25f);
    EXPECT_FALSE(speed.isEnabled);
    EXPECT_TRUE(ui.Has("SpeedOff"));
    Advance(speed, 59.75f);
    EXPECT_EQ(ui.Count("ShowSpeedButton"), 1);
    Advance(speed, 0.25f);
    EXPECT_EQ(ui.Count("ShowSpeedButton"), 2);
}

// An overlay stops the running boost and its button's countdown, and only the running boost: the
// wait for the button goes on under it.
TEST_F(BoostCycleTest, AnOverlayLengthensARunningBoostButNotTheWaitForItsButton) {
    speed.ShowFirstTime();
    speed.Pause();
    EXPECT_FALSE(speed.isPaused);
    EXPECT_FALSE(ui.Has("PauseSpeedButton"));
    Advance(speed, 20);
    EXPECT_EQ(ui.Count("ShowSpeedButton"), 1);
    speed.UnPause();
    EXPECT_FALSE(ui.Has("ResumeSpeedButton"));

    speed.Enable();
    Advance(speed, 30);
    speed.Pause();
    EXPECT_TRUE(ui.Has("PauseSpeedButton"));
    Advance(speed, 45);
    speed.UnPause();
    EXPECT_TRUE(ui.Has("ResumeSpeedButton"));
    Advance(speed, 29.75f);
    EXPECT_TRUE(speed.isEnabled);
    Advance(speed, 0.25f);
    EXPECT_FALSE(speed.isEnabled);
}

TEST_F(BoostCycleTest, TheHoldManagerIsOffWhilePausedThoughStillEnabled) {
    hold.ShowFirstTime();
    Advance(hold, 20);
    EXPECT_TRUE(ui.Has("ShowHoldManagerButton"));
    hold.Enable();
    EXPECT_TRUE(ui.Has("ActivateHoldManager(60)"));
    EXPECT_TRUE(hold.IsOn());
    hold.Pause();
    EXPECT_TRUE(ui.Has("PauseHoldManagerButton"));
    EXPECT_TRUE(hold.isEnabled);
    EXPECT_FALSE(hold.IsOn());
    hold.UnPause();
    EXPECT_TRUE(ui.Has("ResumeHoldManagerButton"));
    EXPECT_TRUE(hold.IsOn());
}

// The boosts start again when a cloud save is adopted: a boost running then keeps its end, so it
// stops on time and its button is offered again afterwards.
TEST_F(BoostCycleTest, StartingTheBoostsAgainLeavesARunningBoostItsEnd) {
    for (BoostCycleFeature* feature : std::vector<BoostCycleFeature*>{&speed, &hold}) {
        feature->Enable();
        Advance(*feature, 10);
        feature->ShowFirstTime();
        Advance(*feature, 49.75f);
        EXPECT_TRUE(feature->isEnabled);
        Advance(*feature, 0.25f);
        EXPECT_FALSE(feature->isEnabled) << "the boost never ends";
    }
    ui.calls.clear();
    Advance(speed, 60);
    Advance(hold, 60);
    EXPECT_EQ(ui.Count("ShowSpeedButton"), 1);
    EXPECT_EQ(ui.Count("ShowHoldManagerButton"), 1);
}

}  // namespace
}  // namespace game
