// The height bar across the locations, in the whole game: past the Earth's last milestone it is
// gone for good and the map button stands on its own; the Moon, opened from the map, brings the
// bar back with the button docked on it and its own first milestone; back on the Earth it goes again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Button.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/core/SettingsV2.h"
#include "game/services/Ad.h"
#include "game/ui/GlobalProgress.h"
#include "game/ui/Map.h"
#include "game/ui/MapPlanetItem.h"
#include "tests/support/SavedGame.h"

namespace {

class LocationsHeightBar : public tests::SavedGame {
protected:
    LocationsHeightBar() : SavedGame("menus_save.json") {}
    void SetUp() override {
        SavedGame::SetUp();
        // The device answered the consent question long ago: no popup stands over the display.
        engine::Preferences::Device().SetInt(game::Ad::CONSENT_POPUP_PREFS, 1);
    }

    // The player's game from the cloud: the Earth built to 1200 floors and the Moon bought, open on the Earth.
    void LoadEarthPastItsEnd() {
        game::SettingsV2 save = game::Controller::game->Settings();
        game::LocationSettings& earth = save.locations.at(0);
        earth.floorsHistory.assign(1200, {"hall", "brick_grey", 0, false, false, 0, 0});
        earth.nextFloors.clear();
        save.locations.resize(1);
        save.locations.push_back(game::GameController::CreateEmptyLocation(game::GameController::MOON));
        save.lastLocation = game::GameController::EARTH;
        game::Controller::game->LoadGame(save);
        Frames(30);
    }
    game::GlobalProgress& Bar() const {
        return *Hud().Root().Find("SafeArea/GlobalProgress")->GetComponent<game::GlobalProgress>();
    }
    bool ButtonDocked() const { return Hud().Root().Find("SafeArea/GlobalProgress/MapButton") != nullptr; }
    // Opens the map with its button and presses a planet's button.
    void Travel(game::MapPlanetItem* game::Map::*planet, int location) {
        Tap(ButtonDocked() ? "SafeArea/GlobalProgress/MapButton" : "SafeArea/MapButton");
        Frames(20);
        ASSERT_TRUE(Hud().GetMap().GetGameObject().ActiveSelf());
        game::MapPlanetItem& item = *(Hud().GetMap().*planet);
        ASSERT_TRUE(item.IsButtonShown());
        item.button->onClick.Invoke();
        ASSERT_TRUE(RunUntil([&] { return game::Controller::game->LocationIndex() == location; }, 300));
        Frames(60);
    }
};

TEST_F(LocationsHeightBar, TheMoonBringsTheBarBackWithTheMapButtonAndTheEarthPastItsEndTakesItAway) {
    LoadEarthPastItsEnd();
    EXPECT_TRUE(Bar().IsForeverHided()) << "no milestone is left on the Earth";
    EXPECT_FALSE(ButtonDocked());

    Travel(&game::Map::moon, game::GameController::MOON);
    EXPECT_FALSE(Bar().IsForeverHided()) << "the Moon's first milestone is ahead";
    EXPECT_TRUE(ButtonDocked());

    Travel(&game::Map::earth, game::GameController::EARTH);
    EXPECT_TRUE(Bar().IsForeverHided());
    EXPECT_FALSE(ButtonDocked());
}

}  // namespace
