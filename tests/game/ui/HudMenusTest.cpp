// The heads-up display's side of the two menus: its build and upgrades buttons open them, their
// close buttons shut them, and the level controller's refreshes reach them through the display.
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/MeshBlock.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/BuildMenu.h"
#include "game/ui/FloorTypeRectangle.h"
#include "game/ui/FloorTypeUpgrades.h"
#include "game/ui/TypeFloorItem.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/game/ui/HudDisplayFixture.h"
#include "tests/support/FakeAnalytics.h"

namespace game {
namespace {

// Adds game data and a level controller to the display the base class has already built, so the
// menus' buttons and refreshes run against real types and prices.
class HudMenusTest : public HudDisplayFixture {
protected:
    // The base constructor has run by now, so the display stands before the level controller is
    // created. Data comes first, then the cost table through ReadArrays, and FillTypeFloors after
    // it.
    HudMenusTest() {
        // Two tiers with their preview blocks, for the upgrade menu's tier names and blocks.
        data.allPalettes.order = {"brick_town", "timber_lodge"};
        data.tiersPreview.preview = {{"brick_town", {{"a"}, {}}}, {"timber_lodge", {{"b"}, {}}}};
        // The two tiers above name blocks "a" and "b", so both kinds need an entry here; an empty
        // MeshBlock is enough because no test looks at the mesh.
        for (const char* kind : {"cobblestone", "a", "b"}) data.blocks[kind] = std::make_shared<MeshBlock>();
        Controller::resources = &data;
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        levels->ReadArrays(testing::TestCostTable());
        levels->FillTypeFloors();
        levels->OpenedBuildMenu();  // the first refresh of a location
    }

    // Paths start at the display's root and must name an existing object, since the result is
    // dereferenced at once.
    engine::GameObject& Node(const std::string& path) const { return *hud->Root().Find(path); }
    // Goes through the pointer input at the middle of the node's screen rectangle, taking two
    // frames, one for down and one for up. Unlike invoking onClick, it also needs the node to be
    // reachable by a finger.
    void TapNode(const std::string& path) { Tap(Node(path).GetComponent<engine::RectTransform>()->ScreenRect().Center()); }
    // Recorded events read like "open_build_menu: 7", so the colon marks the end of the name being
    // counted.
    int Events(const std::string& name) const { return analytics.CountEvents(name + ":"); }
    bool BuildMenuShown() const { return Node("BuildMenu").ActiveSelf(); }
    bool UpgradesShown() const { return Node("UpgradesMenu").ActiveSelf(); }
    // The balance is written straight into the field, then PointsChanged announces it; the last
    // test relies on that call to refresh the open menu.
    void SetPoints(double points) {
        levels->points = points;
        levels->PointsChanged();
    }

    // Runs before the members are destroyed and before the base class tears down the scene, so
    // nothing there can reach the game data through a pointer to a dead member.
    ~HudMenusTest() override { Controller::resources = nullptr; }

    ResourcesController data;
    FakeAnalytics analytics;
    LevelsController* levels = nullptr;
};

TEST_F(HudMenusTest, TheBuildButtonOpensTheMenuOnceAndItsCloseButtonShutsIt) {
    // An arbitrary count that the open report must carry: it comes back below as "open_build_menu:
    // 7".
    levels->levelsCount = 7;
    EXPECT_FALSE(hud->AreUpgradesOrMapOrBuildMenusShown());
    TapNode("SafeArea/Bottom/Build");
    ASSERT_TRUE(BuildMenuShown());
    EXPECT_TRUE(hud->GetBuildMenu().IsShown());
    EXPECT_EQ(hud->GetBuildMenu().Item(0).Type(), &levels->Type(0)) << "opening drew the rows from the level controller";
    EXPECT_EQ(music.lowered, 1);
    EXPECT_EQ(analytics.events.back(), "open_build_menu: 7");
    EXPECT_TRUE(hud->AreUpgradesOrMapOrBuildMenusShown()) << "the tap challenge and the tutorial wait";

    // A second press while it shows (the dimmer keeps fingers off the bar, a script may not).
    Node("SafeArea/Bottom/Build").GetComponent<engine::Button>()->onClick.Invoke();
    // The value is 1 while the menu is open and 0 after it closes, so a repeated lowering would
    // show here as 2 and leave the music low after one close.
    EXPECT_EQ(music.lowered, 1) << "no second music step";
    EXPECT_EQ(Events("open_build_menu"), 1) << "no second report";

    TapNode("BuildMenu/Panel/Close");
    EXPECT_FALSE(BuildMenuShown());
    EXPECT_EQ(music.lowered, 0);
    EXPECT_FALSE(hud->AreUpgradesOrMapOrBuildMenusShown());
}

TEST_F(HudMenusTest, TheUpgradesButtonTakesTheBottomBarsAndTheStripsPlaceUntilTheMenuCloses) {
    // The constructor's refresh ran before this type was open, hence the second OpenedBuildMenu
    // call below, made before the menu is opened.
    levels->Type(1).Open();
    Seconds(4.0);  // the new type's banner closes
    levels->OpenedBuildMenu();
    TapNode("SafeArea/Bottom/Upgrades");
    ASSERT_TRUE(UpgradesShown());
    EXPECT_EQ(hud->Upgrades().SelectedIndex(), levels->GetFirstShowFloorType()->index);
    EXPECT_FALSE(Node("SafeArea/Bottom").ActiveSelf());
    EXPECT_FALSE(Node("SafeArea/Top/FloorsQueue").ActiveSelf());
    EXPECT_FALSE(Node("SafeArea/Top/QueueBack").ActiveSelf());
    EXPECT_TRUE(hud->Upgrades().Tab(1).GetGameObject().ActiveSelf()) << "a tab for each open type";
    EXPECT_FALSE(hud->Upgrades().Tab(2).GetGameObject().ActiveSelf());
    EXPECT_EQ(Events("open_upgrade_menu"), 1);
    EXPECT_EQ(music.lowered, 1);
    EXPECT_TRUE(hud->AreUpgradesOrMapOrBuildMenusShown());

    TapNode("UpgradesMenu/Panel/Close");
    EXPECT_FALSE(UpgradesShown());
    EXPECT_TRUE(Node("SafeArea/Bottom").ActiveSelf());
    EXPECT_TRUE(Node("SafeArea/Top/FloorsQueue").ActiveSelf());
    EXPECT_TRUE(Node("SafeArea/Top/QueueBack").ActiveSelf());
    EXPECT_EQ(music.lowered, 0);
    EXPECT_FALSE(hud->AreUpgradesOrMapOrBuildMenusShown());
}

// The level controller never speaks to the menus: the display hands its refreshes on.
TEST_F(HudMenusTest, TheLevelControllersRefreshesReachBothMenusThroughTheDisplay) {
    TapNode("SafeArea/Bottom/Build");
    TypeFloorItem& next = hud->GetBuildMenu().Item(1);
    // One coin below the price and then exactly the price: the pair pins the boundary, where
    // having just enough already counts as affordable.
    SetPoints(levels->Type(1).price - 1);
    EXPECT_TRUE(next.buildImage->grayscale);
    SetPoints(levels->Type(1).price);
    EXPECT_FALSE(next.buildImage->grayscale) << "the unlock offer lights up with the coins";
    TapNode("BuildMenu/Panel/Close");

    // The balance still holds the second type's price from above; dropping it to zero makes the
    // upgrade menu open in its uncovered state.
    SetPoints(0);
    TapNode("SafeArea/Bottom/Upgrades");
    FloorTypeUpgrades& menu = hud->Upgrades();
    // The price used below is that of type 0, so the test stops here if another type is selected.
    ASSERT_EQ(menu.SelectedIndex(), 0);
    EXPECT_EQ(menu.upgradeImage->sprite, menu.upgradeButtonStates[2]) << "not covered";
    SetPoints(levels->Type(0).price);
    EXPECT_EQ(menu.upgradeImage->sprite, menu.upgradeButtonStates[0]) << "the upgrade button follows the coins";
}

}  // namespace
}  // namespace game
