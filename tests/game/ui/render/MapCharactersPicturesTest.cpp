// The map and the characters menu as the GL backend draws them over the game, on the narrowest
// screen and on a tall phone with a notch, in English and in Russian (the longest texts), from a
// game a while in: the map halfway to the Moon and once the Moon is reached, the characters menu
// with an owned character selected (its figure in colour) and one not owned (in greys). Compared
// with reviewed references.
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameController.h"
#include "game/foundation/Controller.h"
#include "game/ui/CharactersMenu.h"
#include "game/ui/CharacterTile.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/Map.h"
#include "tests/game/ui/render/HudPictureFixture.h"

namespace {

class MenuScreenPictures : public testing_support::HudPictureFixture {
protected:
    // The game past its tutorial, loaded again from a save with these floors on the Earth (and
    // the Moon's, once bought), open where the player was, with a farmer of level 3 and a cat.
    void Load(int earthFloors, int moonFloors = -1) {
        game::SettingsV2 save;
        save.locations.push_back(Location(game::GameController::EARTH, earthFloors));
        save.locations[0].characters = {{"farmer", 3}, {"black_cat", 1}};
        if (moonFloors >= 0) save.locations.push_back(Location(game::GameController::MOON, moonFloors));
        save.lastLocation = moonFloors >= 0 ? game::GameController::MOON : game::GameController::EARTH;
        LoadPastTheTutorial(save);
    }
    void OpenMap() {
        Tap(*Hud().Root().Find("SafeArea/GlobalProgress/MapButton"));
        Seconds(1.0);  // slid in, the close sign faded in, the path filled
        ASSERT_TRUE(Hud().GetMap().GetGameObject().ActiveSelf());
    }
};

TEST_P(MenuScreenPictures, TheMapHalfwayToTheMoon) {
    Load(450);
    OpenMap();
    Expect("map_earth");
}

TEST_P(MenuScreenPictures, TheMapOnTheMoon) {
    Load(1000, 150);
    ASSERT_EQ(game::Controller::game->LocationIndex(), game::GameController::MOON);
    // The height bar is gone for good past the Earth's end: the button stands on its own.
    OpenMap();
    Expect("map_moon");
}

TEST_P(MenuScreenPictures, TheCharactersMenuWithAnOwnedAndANotOwnedCharacter) {
    Load(450);
    Tap("SafeArea/MenuButtons/Characters");
    Seconds(1.0);
    game::CharactersMenu& menu = Hud().Characters();
    ASSERT_TRUE(menu.IsShown());
    for (const auto& tile : menu.Tiles()) {
        if (tile.info->name != "farmer") continue;
        Tap(tile.tile->GetGameObject());
    }
    ASSERT_EQ(menu.Selected()->info->name, "farmer");
    Seconds(0.5);
    Expect("characters_owned");

    Tap(menu.Tiles().front().tile->GetGameObject());
    ASSERT_EQ(menu.Selected(), &menu.Tiles().front());
    Seconds(0.5);
    Expect("characters_not_owned");
}

INSTANTIATE_TEST_SUITE_P(English, MenuScreenPictures, ::testing::ValuesIn(testing_support::HUD_SCREENS_ENGLISH),
                         testing_support::HudShotName);
INSTANTIATE_TEST_SUITE_P(Russian, MenuScreenPictures, ::testing::ValuesIn(testing_support::HUD_SCREENS_RUSSIAN),
                         testing_support::HudShotName);

}  // namespace
