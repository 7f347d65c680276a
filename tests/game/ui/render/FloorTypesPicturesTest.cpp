// The floor types on the screen as the GL backend draws them, on the narrowest screen and on a tall
// phone with a notch, in English and in Russian (the longest texts), from a game past its tutorial:
// the celebration of a second type bought from the fast-build bar, with all its parts in, and a game
// with four types open, its bar holding types the resources pay for and greyed ones, a queue of
// floors of several types and the fast upgrade offered. Compared with reviewed references.
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Controller.h"
#include "game/ui/FastUpgrade.h"
#include "game/ui/FloorsQueue.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/NewFloorType.h"
#include "tests/game/ui/render/HudPictureFixture.h"

namespace {

class FloorTypesPictures : public testing_support::HudPictureFixture {
protected:
    engine::GameObject& Popup() const { return *Hud().Root().Find("NewFloorType"); }
};

TEST_P(FloorTypesPictures, ASecondTypeBoughtFromTheBarIsCelebrated) {
    game::SettingsV2 save;
    save.locations.push_back(Location(game::GameController::EARTH, 12));
    LoadPastTheTutorial(save);
    ASSERT_FALSE(Levels().Type(1).isOpen);
    ASSERT_FALSE(Popup().ActiveSelf());
    Seconds(2.5);  // the height bar's badge, shown at the loading, has gone again

    // The bar offers the closed type after the open one; a tap buys it.
    Tap(*Hud().FastBuildButton(1));
    ASSERT_TRUE(Levels().Type(1).isOpen) << "the bar's second button bought the type";
    ASSERT_TRUE(Popup().ActiveSelf());
    // Every part has come in by 1.4 s; the end begins at 3.4 s.
    Seconds(1.6);
    ASSERT_TRUE(Popup().ActiveSelf());
    Expect("new_floor_type");
}

TEST_P(FloorTypesPictures, AGameWithFourTypesOpenAndFloorsOfSeveralQueued) {
    game::SettingsV2 save;
    game::LocationSettings earth = Location(game::GameController::EARTH, 60);
    for (int type = 0; type < 4; ++type) earth.floorTypes[static_cast<size_t>(type)] = {type < 2 ? 2 : 0, 1, true};
    // The hall's and the farm's yields pay for the next types' floors; nothing pays for the fourth's.
    earth.resources[0] = 5e4;
    earth.resources[1] = 5e4;
    earth.nextFloors = {1, 2, 0, 2};
    save.locations.push_back(earth);
    LoadPastTheTutorial(save);
    ASSERT_TRUE(Levels().Type(3).isOpen);
    ASSERT_FALSE(Levels().Type(3).canBuild) << "a greyed type on the bar";
    ASSERT_TRUE(Levels().isFastUpgradeEnabled());
    Seconds(1.0);
    Expect("four_types");
}

INSTANTIATE_TEST_SUITE_P(English, FloorTypesPictures, ::testing::ValuesIn(testing_support::HUD_SCREENS_ENGLISH),
                         testing_support::HudShotName);
INSTANTIATE_TEST_SUITE_P(Russian, FloorTypesPictures, ::testing::ValuesIn(testing_support::HUD_SCREENS_RUSSIAN),
                         testing_support::HudShotName);

}  // namespace
