/*
 * Checks the upgrades menu against the floor types it describes: its captions, gains, prices, tabs
 * and turning preview blocks. The fixture supplies three tiers with their preview blocks through
 * the static Controller::resources and then builds the menu. Tests open it on the first type, or
 * show a chosen one, and compare its texts with strings rebuilt from the type's own numbers, so a
 * change in the cost table does not break them. Taps and holds go through the engine's input to
 * the level controller, which takes the coins, advances the type and refreshes the menu. A type
 * changed directly needs UpdateAll before its derived values are read.
 */
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "game/construction/CubeMesh.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/BlockPreview.h"
#include "game/ui/FloorTypeRectangle.h"
#include "tests/game/ui/MenuFixture.h"

namespace game {
namespace {

class FloorTypeUpgradesTest : public MenuFixture {
protected:
    FloorTypeUpgradesTest() {
        // Three tiers with their preview blocks; the tier names come from the English table.
        data.allPalettes.order = {"brick_town", "timber_lodge", "stone_castle"};
        data.tiersPreview.preview = {{"brick_town", {{"a", "b", "c"}, {}}},
                                     {"timber_lodge", {{"d", "e"}, {}}},
                                     {"stone_castle", {{"f"}, {}}}};
        // Every kind gets its own MeshBlock, because KindOf tells blocks apart by pointer.
        for (const char* kind : {"cobblestone", "a", "b", "c", "d", "e", "f"}) data.blocks[kind] = std::make_shared<MeshBlock>();
        // Set before the menu is built, so that the menu finds the test's tiers and blocks from
        // its first use.
        Controller::resources = &data;
        menu = &MakeUpgrades();
    }
    // The pointer is static while data dies with the fixture, so leaving it set would make it
    // dangle in later tests.
    ~FloorTypeUpgradesTest() override { Controller::resources = nullptr; }

    void Open() {
        menu->Show(levels->GetFirstShowFloorType());
        Frames(1);
    }
    glm::vec2 Centre(const std::string& path) {
        return upgradesPanel->Find(path)->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    std::string Shown(const engine::Text* text) const { return text->GetText(); }
    // Looks a preview's block up by the identity of its type and returns the name it is registered
    // under, or "none" when it is not in the table. The result is a reference, so the fallback has
    // to be a static string.
    const std::string& KindOf(const BlockPreview& preview) const {
        for (const auto& [name, kind] : data.blocks) {
            if (kind == preview.Block().type) return name;
        }
        static const std::string none = "none";
        return none;
    }
    // The coloured gain as the menu writes it, or an empty string when the next value is not
    // higher. The colour tag stays open: callers add the closing tag only where more text follows,
    // and only if there is a gain, or a stray tag would appear.
    static std::string Plus(double now, double next, const char* tint) {
        return next > now ? std::string("<color=") + tint + ">+" + Extensions::ToKMB(next - now) : "";
    }

    ResourcesController data;
    FloorTypeUpgrades* menu = nullptr;
};

TEST_F(FloorTypeUpgradesTest, OpeningShowsTheTypeWithWhatItsNextStepAdds) {
    Open();
    TypeFloor& type = Type(0);
    ASSERT_EQ(menu->SelectedIndex(), 0);
    EXPECT_TRUE(menu->Tab(0).IsSelected());
    EXPECT_TRUE(menu->Rig()->ActiveSelf()) << "the previews show with the menu";
    EXPECT_EQ(music.lowered, 1) << "the music is lowered one step";
    EXPECT_EQ(Shown(menu->name), localization.GetTypeName(0));
    EXPECT_EQ(Shown(menu->level), "Level 1");
    EXPECT_EQ(Shown(menu->nextTierLevel), "Lvl 10");
    EXPECT_EQ(Shown(menu->currentTier), "BRICK");
    EXPECT_EQ(Shown(menu->nextTier), "TIMBER");
    EXPECT_EQ(Shown(menu->requiresText), "Free");

    auto [nextProfit, nextHold, nextPerBlock] = type.GetNextProfitAndHoldSpeed();
    const char* tint = FloorTypeUpgrades::UPGRADE_TINT;
    int hold = type.GetHoldSpeed();
    EXPECT_EQ(Shown(menu->produces), "<sprite=0>" + Extensions::ToKMB(type.profit) + Plus(type.profit, nextProfit, tint));
    // Income is coins per block times blocks per second, so its gain compares the two products; a
    // step may raise either factor.
    std::string coinsGain = Plus(type.moneyPerBlock * hold, nextPerBlock * nextHold, tint);
    EXPECT_EQ(Shown(menu->income), "<sprite=0>" + Extensions::ToKMB(type.moneyPerBlock * hold) +
                                       (coinsGain.empty() ? "" : coinsGain + "</color>") + "/s");
    std::string holdGain = Plus(hold, nextHold, tint);
    EXPECT_EQ(Shown(menu->speed), Extensions::ToKMB(hold) + (holdGain.empty() ? "" : holdGain + "</color>") + " blocks/s");
    EXPECT_FALSE(coinsGain.empty()) << "a step raises the coins per block";
    // A fill of two tenths of the full 395 units, which is 79.
    EXPECT_FLOAT_EQ(menu->progress->GetComponent<engine::RectTransform>()->SizeDelta().x, 2.0f / 10 * 395);

    EXPECT_EQ(Shown(menu->upgradeText), "Upgrade\n<sprite=0><color=#f55>" + Extensions::ToKMB(type.price));
    EXPECT_EQ(menu->upgradeImage->sprite, menu->upgradeButtonStates[2]) << "the price is not covered";
    // Exactly the price is enough, and the open menu follows the coins without being shown again.
    SetPoints(type.price);
    EXPECT_EQ(Shown(menu->upgradeText), "Upgrade\n<sprite=0><color=#fff>" + Extensions::ToKMB(type.price));
    EXPECT_EQ(menu->upgradeImage->sprite, menu->upgradeButtonStates[0]);
    EXPECT_EQ(menu->progress->sprite, menu->progressSprites[0]);
}

TEST_F(FloorTypeUpgradesTest, ACostThatRisesAtAnEvolveShowsItsNextAmount) {
    // Type 2 costs resources 0 and 1; its evolve raises both.
    TypeFloor& type = Type(2);
    type.Open();
    while (!type.IsEvolve()) type.Pump();
    // The steps were made on the type itself and not through the level controller, so its derived
    // values and the display's view of the types are brought up to date by hand before the menu
    // reads them.
    type.UpdateAll();
    ui.UpdateTypes(levels->TypePointers(), levels->resources, levels->levelsMultiplier);
    menu->Show(&type);
    std::map<int, double> next = type.GetNextCosts();
    std::string expected;
    for (const auto& [resource, cost] : type.costs) {
        expected += "<sprite=" + std::to_string(resource) + ">" + Extensions::ToKMB(-cost) + " ";
        // Costs are stored as negative amounts, so both are negated to compare and print them. A
        // cost that stays the same gets no second amount: from -20 to -30 the row adds 30, from
        // -20 to -20 it adds nothing.
        if (-next.at(resource) > -cost) {
            expected += "<color=#C354DE><sprite=\"coin_icon\" index=1 tint=1>" + Extensions::ToKMB(-next.at(resource)) + "</color>";
        }
        expected += "\n";
    }
    EXPECT_EQ(Shown(menu->requiresText), expected);
    // Without this check the test would also pass if no cost rose, since the expected text would
    // then simply lack the second amounts.
    EXPECT_NE(expected.find("coin_icon"), std::string::npos) << "the table makes the evolve dearer";
}

TEST_F(FloorTypeUpgradesTest, AnEvolveIsPurpleAndThePriceShownIsThePricePaid) {
    TypeFloor& type = Type(0);
    while (!type.IsEvolve()) type.Pump();
    type.UpdateAll();
    Open();
    ASSERT_EQ(type.pump, 9);
    // The 7 spare coins must be all that remains after the tap, which shows that exactly the price
    // was taken.
    SetPoints(type.price + 7);
    // Kept before the tap, because the refresh after the evolve replaces the caption with that of
    // the next step.
    std::string shown = Shown(menu->upgradeText);
    EXPECT_EQ(shown, "Evolve\n<sprite=0><color=#fff>" + Extensions::ToKMB(type.price));
    EXPECT_EQ(menu->upgradeImage->sprite, menu->upgradeButtonStates[1]);
    EXPECT_EQ(menu->progress->sprite, menu->progressSprites[1]);
    EXPECT_NE(Shown(menu->produces).find(FloorTypeUpgrades::EVOLVE_TINT), std::string::npos) << "gains in the evolve's colour";

    double before = levels->points;
    Tap(Centre("Panel/Upgrade"));
    double paid = before - levels->points;
    EXPECT_EQ(shown, "Evolve\n<sprite=0><color=#fff>" + Extensions::ToKMB(paid));
    EXPECT_DOUBLE_EQ(levels->points, 7);
    EXPECT_EQ(type.tier, 1);
    EXPECT_EQ(type.pump, 0);
    EXPECT_EQ(Shown(menu->currentTier), "TIMBER") << "the menu was refreshed by the level controller";
    EXPECT_EQ(Shown(menu->nextTier), "STONE");
    // The level is ten per tier plus the pump: tier 1 with pump 0 is level 10, reached from level
    // 9.
    EXPECT_EQ(Shown(menu->level), "Level 10");
    EXPECT_EQ(menu->CurrentPreview().Kinds(), (std::vector<std::string>{"d", "e"}));
}

TEST_F(FloorTypeUpgradesTest, HoldingTheButtonRepeatsStepsAndEachRepeatPastTheCoinsSaysSo) {
    Open();
    TypeFloor& type = Type(0);
    double first = type.price;
    // Steps the type forward only to learn the price of the second step, then puts it back;
    // UpdateAll restores the price and the other derived values.
    type.pump += 1;
    type.UpdatePrice();
    double second = type.price;
    type.pump -= 1;
    type.UpdateAll();
    SetPoints(first + second);
    // The pointer stays down until the end of the test, so the later steps come from the hold
    // alone.
    engine::Input::PointerDown(0, Centre("Panel/Upgrade"));
    Seconds(0.45);
    // An open type starts at pump 1, so two paid steps bring it to 3.
    EXPECT_EQ(type.pump, 1) << "no step before the first half second";
    Seconds(0.2);  // steps at 0.5 and 0.6 s, both paid
    EXPECT_EQ(type.pump, 3);
    EXPECT_DOUBLE_EQ(levels->points, 0);
    EXPECT_EQ(Shown(menu->level), "Level 3") << "each step refreshes the menu";
    EXPECT_EQ(ui.Count("ShowNotEnoughCoins"), 0);
    Seconds(0.5);  // about five more repeats, one every 0.1 s
    EXPECT_EQ(type.pump, 3);
    // Repeats are due at about 0.7, 0.8, 0.9, 1.0 and 1.1 s, and 1.15 s have passed; the bounds of
    // 4 and 6 leave room for a repeat falling one frame earlier or later.
    EXPECT_GE(ui.Count("ShowNotEnoughCoins"), 4) << "each repeat past the coins shows the toast";
    EXPECT_LE(ui.Count("ShowNotEnoughCoins"), 6);
    engine::Input::PointerUp(0, Centre("Panel/Upgrade"));
    Frames(1);
}

TEST_F(FloorTypeUpgradesTest, ClosingForgetsTheSelectionAndReopeningSelectsTheFirstTypeAgain) {
    Open();
    // Deselected by hand, so the tab can only be selected again later if reopening does it.
    menu->Tab(0).Deselect();
    Tap(Centre("Panel/Close"));
    EXPECT_EQ(menu->SelectedIndex(), -1);
    EXPECT_FALSE(upgradesPanel->ActiveSelf());
    EXPECT_FALSE(menu->Rig()->ActiveSelf());
    EXPECT_EQ(music.lowered, 0) << "the music is back";
    std::string caption = Shown(menu->upgradeText);
    // Enough coins to turn the price from red to white, so an update of the closed menu would show
    // in the caption.
    SetPoints(Type(0).price * 3);
    EXPECT_EQ(Shown(menu->upgradeText), caption) << "coin changes while closed leave the button alone";
    Open();
    EXPECT_EQ(menu->SelectedIndex(), 0);
    EXPECT_TRUE(menu->Tab(0).IsSelected());
    EXPECT_NE(Shown(menu->upgradeText), caption);
}

TEST_F(FloorTypeUpgradesTest, OnlyOpenTypesHaveTabsAndTheRowGrowsByOneTabForEachTypeOpened) {
    auto width = [this] { return menu->content->SizeDelta().x; };
    // Tabs are 176 wide with DELTA_X between them, so n tabs take n * tab - DELTA_X: one takes
    // 176, two take 352 + DELTA_X.
    float tab = 176 + FloorTypeUpgrades::DELTA_X;
    EXPECT_FLOAT_EQ(width(), tab - FloorTypeUpgrades::DELTA_X);
    EXPECT_TRUE(menu->Tab(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(menu->Tab(1).GetGameObject().ActiveSelf());
    SetPoints(Type(1).price);
    levels->ClickAddToQueue(&Type(1), nullptr, AddToQueueSource::BUILD_MENU);  // unlocks it
    ASSERT_TRUE(Type(1).isOpen);
    EXPECT_TRUE(menu->Tab(1).GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(width(), 2 * tab - FloorTypeUpgrades::DELTA_X);

    Open();
    // The tab's place is read only after the menu has opened and run a frame.
    Tap(menu->Tab(1).GetComponent<engine::RectTransform>()->ScreenRect().Center());
    EXPECT_EQ(menu->SelectedIndex(), 1);
    EXPECT_TRUE(menu->Tab(1).IsSelected());
    EXPECT_FALSE(menu->Tab(0).IsSelected());
    EXPECT_EQ(Shown(menu->name), localization.GetTypeName(1));
}

TEST_F(FloorTypeUpgradesTest, ThePreviewBlocksTurnAndGoThroughTheirTiersBlocksEveryTwoSeconds) {
    Open();
    EXPECT_EQ(KindOf(menu->CurrentPreview()), "a");
    EXPECT_EQ(KindOf(menu->NextPreview()), "d");
    const char* current[] = {"b", "c", "a"};  // wraps after the last
    // The next tier has two blocks against the current one's three, so the two previews wrap at
    // different changes.
    const char* next[] = {"e", "d", "e"};
    for (int change = 0; change < 3; ++change) {
        // The extra frame carries the clock past the period, so the change has surely happened.
        Seconds(FloorTypeUpgrades::CHANGE_PERIOD + DT);
        EXPECT_EQ(KindOf(menu->CurrentPreview()), current[change]) << change;
        EXPECT_EQ(KindOf(menu->NextPreview()), next[change]) << change;
    }
    engine::Transform& block = menu->CurrentPreview().Block().GetTransform();
    glm::quat before = block.LocalRotation();
    Seconds(0.25);
    // The rotation from the earlier pose to the present one, as a single angle. A quarter of a
    // second is well within the change period, so the block is not swapped during the measurement.
    float turned = glm::degrees(glm::angle(glm::inverse(before) * block.LocalRotation()));
    EXPECT_NEAR(turned, FloorTypeUpgrades::CURRENT_SPIN * 0.25f, 1.0f);
}

}  // namespace
}  // namespace game
