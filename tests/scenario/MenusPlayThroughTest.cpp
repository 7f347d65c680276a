// The menus played with a finger only, by the player scripts that also make their pictures
// (tests/scenario/scripts/menus*.txt), from a game a while in: the build menu unlocks a type and
// queues floors, the upgrade menu upgrades and evolves a type, the fast-build bar fills the strip;
// the settings and the shop are changed and used, and kept across a restart in another language;
// the map and the characters menu are opened, looked through and closed.
// The script checks what the screen shows at each step; this checks what the game made of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/core/LocalSettings.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Localization.h"
#include "game/ui/CharactersMenu.h"
#include "game/ui/Map.h"
#include "game/ui/PopupQueue.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/SavedGame.h"
#include "tests/support/SystemLocale.h"

namespace {

class MenusPlayThrough : public tests::SavedGame {
protected:
    MenusPlayThrough() : SavedGame("menus_save.json") {}

    std::string Text(const std::string& path) const {
        engine::GameObject* part = Hud().Root().Find(path);
        return part ? part->GetComponent<engine::Text>()->GetText() : "(no " + path + ")";
    }
    int Count(const std::string& prefix) const { return analytics.CountEvents(prefix); }

    // The scripts read the screen's texts in English: the device speaks it until a test says otherwise.
    tests::SystemLocale english{"en_US.UTF-8"};
    game::FakeAnalytics analytics;
};

TEST_F(MenusPlayThrough, TheBuildAndUpgradeMenusAndTheFastBuildBarPlayedWithAFinger) {
    ASSERT_TRUE(Levels().Type(1).isOpen);
    ASSERT_FALSE(Levels().Type(2).isOpen);
    Play("menus.txt", 60);

    EXPECT_EQ(Count("open_build_menu:"), 1);
    EXPECT_TRUE(Levels().Type(2).isOpen) << "the build menu's unlock button opened the workshop";
    EXPECT_FALSE(Levels().Type(3).isOpen);
    for (int type = 0; type < 3; ++type) {
        EXPECT_EQ(Count("add_to_queue: " + std::to_string(type) + ", BUILD_MENU"), 1) << "type " << type;
    }
    EXPECT_EQ(Count("add_to_queue:"), 3 + 2)
        << "two floors from the fast-build bar, the third tap found the queue full";

    EXPECT_EQ(Count("open_upgrade_menu:"), 1);
    const game::TypeFloor& housing = Levels().Type(0);
    EXPECT_EQ(housing.tier, 1) << "the third step evolved housing";
    EXPECT_GT(housing.pump, 1) << "holding the button repeated the upgrade";
    EXPECT_EQ(Count("floor_was_upgraded: 0,"), 3 + housing.pump) << "each step, the evolve too, was paid once";
}

}  // namespace

namespace {

// The other half, by menus_shop.txt: the settings' sound off and quality down, a coin pack bought
// in the shop for 10 of the 50 gems and the shop's free gems for a video watched to its end. The
// game is closed and opened again on the same data folder on a device now set to Russian: it
// speaks Russian and still has the gems, the coins bought and the settings as set.
TEST_F(MenusPlayThrough, TheSettingsAndTheShopUsedWithAFingerAreThereAfterARestartInRussian) {
    ASSERT_EQ(game::Controller::game->Hard(), 50);
    const double before = Levels().points;
    Play("menus_shop.txt", 60);
    EXPECT_EQ(Count("shop_opened: MAIN"), 1);
    EXPECT_EQ(Count("bought_instant_coins:"), 1);
    EXPECT_EQ(game::Controller::game->Hard(), 50 - 10 + game::LevelsController::FREE_GEMS)
        << "the pack took 10 gems and the video gave the free ones, once";
    const double pack = Levels().instantCoins[0];
    EXPECT_GE(Levels().points, before + pack);
    EXPECT_FALSE(game::LocalSettings::Get().Sound());
    EXPECT_EQ(game::LocalSettings::Get().Quality(), 0);

    tests::SystemLocale russian("ru_RU.UTF-8");
    Restart();
    EXPECT_EQ(game::Controller::localization->language, game::Localization::Lang::RUSSIAN);
    EXPECT_EQ(game::Controller::game->Hard(), 45) << "the gems paid and given were saved";
    EXPECT_GE(Levels().points, before + pack) << "the coins bought were saved";
    engine::Preferences stored(engine::DataPath::Persistent() / "preferences.json");
    EXPECT_EQ(stored.GetInt(game::LocalSettings::SOUND, -1), 0);
    EXPECT_EQ(stored.GetInt(game::LocalSettings::QUALITY, -1), 0);
    EXPECT_FALSE(game::LocalSettings::Get().Sound());
    EXPECT_EQ(game::LocalSettings::Get().Quality(), 0);

    Tap("SafeArea/Settings");
    Frames(20);
    EXPECT_EQ(Text("Popups/SettingsPopup/Toggles/Sound/Label"), "Звук\nВыкл.") << "the sound off, in Russian";
    EXPECT_EQ(Text("Popups/SettingsPopup/Quality/Label"), "Графика: низкая") << "the quality low, in Russian";
}

}  // namespace

namespace {

// The map and the characters menu, by menus_map.txt: the map opened from its button and slid away
// by a tap on its sky, the characters menu opened, a tile chosen and the menu closed, its turn
// among the popups given back.
TEST_F(MenusPlayThrough, TheMapAndTheCharactersMenuPlayedWithAFinger) {
    Play("menus_map.txt", 60);

    EXPECT_EQ(Count("map_button_click"), 1);
    EXPECT_FALSE(Hud().GetMap().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Hud().AreUpgradesOrMapOrBuildMenusShown()) << "the screen's controls came back";

    EXPECT_EQ(Count("character_button_click"), 1);
    EXPECT_FALSE(Hud().Characters().IsShown());
    EXPECT_FALSE(Hud().Popups().IsBusy()) << "closing the menu gave the popups their turn back";
    Tap("SafeArea/MenuButtons/Characters");
    Frames(5);
    ASSERT_TRUE(Hud().Characters().IsShown());
    EXPECT_EQ(Hud().Characters().Selected()->info->name, "farmer") << "the tile chosen is kept for the next opening";
}

}  // namespace
