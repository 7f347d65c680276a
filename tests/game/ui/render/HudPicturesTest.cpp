// The heads-up display of a new game as the GL backend draws it, on the narrowest screen and on a
// tall phone with a notch, played with a finger from the first frame:
// the tutorial's first step and its arrow, a floor being built with its coins floating up, the lines of a built
// floor, the toast of a full build queue and a burst of coins flying to the counter; and the
// screens it opens: the loading screen, the settings, the shop, the offline earnings offer and the
// milestone and landmark popups, in English and in Russian (the longest texts). Compared with
// reviewed references.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "game/core/Landmark.h"
#include "game/core/LevelsController.h"
#include "game/core/Milestones.h"
#include "game/foundation/Controller.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/MilestoneLandmarkPopup.h"
#include "game/ui/OfflineProgress.h"
#include "game/ui/PullCoinType.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/Shop.h"
#include "game/ui/TutorialController.h"
#include "tests/game/ui/render/HudPictureFixture.h"

namespace {

class HudPictures : public testing_support::HudPictureFixture {};

TEST_P(HudPictures, ANewGameFromItsFirstFrameThroughItsFirstFloor) {
    Frames(2);
    draw = false;
    Expect("first_frame");

    Seconds(4.5);
    Expect("tutorial_first_step");
    Seconds(4.6);
    Expect("tutorial_arrow");

    engine::GameObject& fast0 = *Hud().FastBuildButton(0);
    Tap(fast0);
    engine::Input::PointerDown(0, MiddleOfTheWorld());
    Seconds(1.2);
    Expect("building_with_coins");

    for (int i = 0; i < 60 * 20 && Levels().floorsFinished < 1; ++i) Frames(1);
    engine::Input::PointerUp(0, MiddleOfTheWorld());
    ASSERT_EQ(Levels().floorsFinished, 1) << "holding the screen builds the first floor within 20 s";
    Seconds(1.0);
    Expect("floor_built");

    Seconds(3.0);
    for (int taps = 0; taps < 10 && Levels().levels.Count() < Levels().levels.count; ++taps) Tap(fast0);
    ASSERT_EQ(Levels().levels.Count(), Levels().levels.count) << "taps fill the queue";
    // The bar's buttons go grey with the queue full; the level controller answers a floor asked for
    // all the same (a bonus, an offer) with this toast.
    Hud().ShowFullFloorsQueue();
    Seconds(0.3);
    Expect("toast");

    Seconds(2.0);
    Hud().PullCoins(MiddleOfTheWorld(), nullptr, [] {}, game::PullCoinType::COIN);
    Seconds(0.45);
    Expect("reward_burst");
}

// The screens the display opens over the game, in each language: the loading screen with its
// block, the settings, the shop, the offline earnings offer and the popups of a milestone and of a
// landmark, each settled after its motion.
class HudScreens : public HudPictures {};

TEST_P(HudScreens, TheLoadingScreenTheShopAndThePopupsOverTheGame) {
    Frames(2);
    draw = false;
    // A player past the tutorial: its teacher stands over none of these.
    game::Controller::tutorial->GetGameObject().SetActive(false);
    Hud().ShowLoading();
    Seconds(0.5);
    Expect("loading");
    Hud().HideLoading();

    Hud().OpenSettings();
    Seconds(1.0);
    ASSERT_TRUE(Hud().Settings().IsShown());
    Expect("settings_popup");
    Hud().Settings().Close();
    Seconds(1.0);

    Hud().GetShop().Open(game::Shop::ScrollToPlace::MAIN);
    Seconds(0.5);
    Expect("shop");
    Hud().CloseShop();

    game::UIController::Amounts earned{};
    earned[0] = 1250;
    earned[1] = 80;
    Hud().ShowOfflineProgress(2.5e6, earned, game::OfflineProgress::gemsMult,
                              [](game::OfflineProgress::ClickAction, glm::vec2) { return true; });
    Seconds(1.5);
    ASSERT_TRUE(Hud().Offline().IsShown());
    Expect("offline_popup");
    Hud().HideOfflineProgress();
    Seconds(1.0);

    // Their motions (the rise, the picture's greeting) end within 1.6 s of the showing.
    Hud().ShowMilestoneLandmarkPopup(game::Milestones::Table()[0][0], [](glm::vec2) {});
    Seconds(2.0);
    ASSERT_TRUE(Hud().MilestonePopup().IsShown());
    Expect("milestone_popup");
    Hud().MilestonePopup().PopupClosed();
    Seconds(1.0);

    Hud().ShowMilestoneLandmarkPopup(game::Landmark::All()[0][4], [](glm::vec2) {});
    Seconds(2.0);
    ASSERT_TRUE(Hud().MilestonePopup().IsShown());
    Expect("landmark_popup");
}

INSTANTIATE_TEST_SUITE_P(Screens, HudPictures, ::testing::ValuesIn(testing_support::HUD_SCREENS_ENGLISH),
                         testing_support::HudShotName);
INSTANTIATE_TEST_SUITE_P(Russian, HudPictures, ::testing::ValuesIn(testing_support::HUD_SCREENS_RUSSIAN),
                         testing_support::HudShotName);
INSTANTIATE_TEST_SUITE_P(Screens, HudScreens, ::testing::ValuesIn(testing_support::HUD_SCREENS_ENGLISH),
                         testing_support::HudShotName);
INSTANTIATE_TEST_SUITE_P(Russian, HudScreens, ::testing::ValuesIn(testing_support::HUD_SCREENS_RUSSIAN),
                         testing_support::HudShotName);

}  // namespace
