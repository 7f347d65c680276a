// The timed boosts played with a finger only, by the player script that also makes their pictures
// (tests/scenario/scripts/boosts.txt), from a game past its tutorial: the four-times speed offered on
// its cycle and taken through the desktop's video, the double income's popup and its video; the
// drone tapped when it flies in (its free coins or its offer, as the game's draw falls); then a
// double speed bought with gems, and what a restart on the same data folder keeps of them.
// The script checks what the screen shows at each step; this checks what the game made of it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/bonuses/Drone.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/SavedGame.h"
#include "tests/support/SystemLocale.h"

namespace {

class BoostsPlayThrough : public tests::SavedGame {
protected:
    BoostsPlayThrough() : SavedGame("menus_save.json") {}

    int Count(const std::string& prefix) const { return analytics.CountEvents(prefix); }

    // The script reads the screen's texts in English.
    tests::SystemLocale english{"en_US.UTF-8"};
    game::FakeAnalytics analytics;
};

TEST_F(BoostsPlayThrough, TheSpeedTheDoubleIncomeAndTheDroneTakenWithAFingerAndWhatARestartKeeps) {
    const double start = Levels().points;
    Play("boosts.txt", 90);

    EXPECT_EQ(Count("user_clicks_speed_button"), 1);
    EXPECT_EQ(Count("user_accepted_speed_button: true"), 1) << "the video was watched to its end";
    EXPECT_TRUE(Levels().speedFeature.isEnabled) << "the four-times speed runs its minute";
    EXPECT_TRUE(Levels().doubleMoneyFeature.isEnabled);
    EXPECT_GT(Levels().doubleMoneyFeature.Time(), 280.0f);
    EXPECT_LT(Levels().doubleMoneyFeature.Time(), 300.0f);
    EXPECT_EQ(Count("double_money: false"), 1) << "one video, the first of the stock";

    // The drone flies in 40 s after the game started; a finger on it pays its coins, at once or
    // after its offer and a video, and sends it away.
    game::Drone& drone = *Levels().drone;
    ASSERT_TRUE(RunUntil([&] { return drone.GetGameObject().ActiveSelf(); }, static_cast<int>(30 / FRAME)));
    Frames(static_cast<int>(1.0 / FRAME));
    const double beforeDrone = Levels().points;
    TapAt(game::LevelsController::ScreenPointOf(drone.GetTransform().Position()));
    const std::string watch = "OverlayCanvas/Overlay/Dimmer/WatchButton";
    if (RunUntil([&] { return Shown(watch) != nullptr; }, static_cast<int>(4 / FRAME))) {
        TapShown(watch);
        ASSERT_TRUE(RunUntil([&] { return Shown("AdCanvas/AdVideo/SafeArea/Countdown/Done") != nullptr; },
                             static_cast<int>(10 / FRAME)));
        TapShown("AdCanvas/AdVideo/SafeArea/Close");
        EXPECT_TRUE(RunUntil([&] { return Count("user_accepted_drone: true") == 1; }, static_cast<int>(10 / FRAME)));
    } else {
        EXPECT_EQ(Count("free_drone"), 1);
    }
    Frames(static_cast<int>(2.0 / FRAME));
    EXPECT_FALSE(drone.IsReady) << "sent away, it takes no second tap";
    EXPECT_GT(Levels().points, beforeDrone) << "the drone's coins arrived";

    // The double speed comes from the shop, for gems; it is the boost the save keeps.
    const int gems = game::Controller::game->Hard();
    Levels().BuyBooster(0);
    ASSERT_TRUE(Levels().doubleSpeedFeature.isEnabled);
    Frames(static_cast<int>(3.0 / FRAME));  // long enough for the autosave to keep the purchase
    const float left = Levels().doubleSpeedFeature.Time();

    Restart();
    EXPECT_EQ(game::Controller::game->Hard(), gems - game::LevelsController::boosterPrice[0]);
    EXPECT_GT(Levels().points, start) << "the coins earned under the boosts were saved";
    EXPECT_TRUE(Levels().doubleSpeedFeature.isEnabled) << "the bought double speed goes on";
    EXPECT_NEAR(Levels().doubleSpeedFeature.Time(), left, 2.0f);
    EXPECT_FALSE(Levels().doubleMoneyFeature.isEnabled) << "the double income is not kept";
    EXPECT_FALSE(Levels().speedFeature.isEnabled) << "the speed is offered again on its cycle";
}

}  // namespace
