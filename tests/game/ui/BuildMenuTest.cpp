/*
 * Opens the build menu over a level controller and checks what its rows draw and what their
 * buttons do. The tests change coins, resources or the balance on the controller, then read the
 * rows' texts, colours and sprites, or tap a button and look at the controller and the calls
 * recorded by the ui fake. Changes reach the rows while the menu is shown; made while it is
 * hidden, they wait for the next opening.
 */
#include <string>

#include "engine/ui/Button.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Extensions.h"
#include "game/ui/FloorTypeColors.h"
#include "game/ui/MenuTexts.h"
#include "tests/game/ui/MenuFixture.h"

namespace game {
namespace {

class BuildMenuTest : public MenuFixture {
protected:
    BuildMenuTest() { MakeBuildMenu(); }

    bool ButtonShown(int row) { return Row(row).build->GetGameObject().ActiveSelf(); }
    // Needs both signs at once, the green label and the coloured picture. A false result therefore
    // does not tell which of the two is missing.
    bool LooksPossible(int row) { return Row(row).buildText->color == ui.buildMenu->looks.green.color && !Row(row).buildImage->grayscale; }
    // Taps the button's place on the screen instead of invoking its handler, so the row's layout
    // and the input path are exercised too.
    void TapButton(int row) { Tap(Row(row).build->GetComponent<engine::RectTransform>()->ScreenRect().Center()); }
    static std::string Coins(double amount) { return Extensions::ToKMB(amount) + "<sprite=\"coin_icon\" index=0>"; }
};

TEST_F(BuildMenuTest, OpeningDrawsAnOpenRowAnUnlockableRowAndLockedRowsFromTheLevelController) {
    OpenBuildMenu();
    ASSERT_TRUE(ui.buildMenu->IsShown());
    TypeFloorItem& open = Row(0);
    EXPECT_EQ(open.Type(), &Type(0));
    EXPECT_EQ(open.info->GetText(), "<size=60><color=#C6F3C4>" + localization.GetTypeName(0) + "</size></color>\n" +
                                        localization.GetDescription(0));
    EXPECT_EQ(open.level->GetText(), "Lvl 1");
    // Two amounts separated by a tab: the resource profit, then the coins, which grow with the
    // controller's levelsMultiplier.
    EXPECT_EQ(open.profit->GetText(), "+" + Extensions::ToKMB(Type(0).profit) + "<sprite=0>\t+" +
                                          Coins(Type(0).moneyPerBlock * 1200 * levels->levelsMultiplier));
    EXPECT_EQ(open.buildText->GetText(), "Build");
    EXPECT_EQ(open.costs->GetText(), "Free") << "type 0 costs nothing";
    EXPECT_EQ(open.background->color, FloorTypeColors::GetBackgroundColor(0));
    EXPECT_EQ(open.background->sprite, ui.buildMenu->looks.buildBack);
    EXPECT_TRUE(ButtonShown(0));
    EXPECT_FALSE(open.icon->grayscale);

    TypeFloorItem& next = Row(1);  // the next type to unlock, for coins
    EXPECT_TRUE(ButtonShown(1));
    EXPECT_EQ(next.buildText->GetText(), "Unlock");
    EXPECT_EQ(next.background->color, TypeFloorItem::PARTIALLY_OPEN_TINT);
    EXPECT_TRUE(next.icon->grayscale);
    EXPECT_EQ(next.buildImage->sprite, next.unlockSprite);
    // The false flag asks for the price as drawn when the coins do not cover it.
    EXPECT_EQ(next.costs->GetText(), MenuTexts::CoinPrice(Type(1).price, false));
    EXPECT_EQ(next.level->GetText(), "Lvl 1");

    // Starts at 2 because row 0 is open and row 1 is the one on offer; the loop runs on through
    // the placeholder rows.
    for (int row = 2; row < BuildMenu::ROWS; ++row) {
        TypeFloorItem& locked = Row(row);
        EXPECT_FALSE(ButtonShown(row)) << row;
        EXPECT_FALSE(locked.picture->ActiveSelf()) << row;
        // The joined texts are empty only if each of the four is.
        EXPECT_EQ(locked.info->GetText() + locked.level->GetText() + locked.profit->GetText() + locked.costs->GetText(), "") << row;
        EXPECT_EQ(locked.background->sprite, ui.buildMenu->looks.buildBackLocked) << row;
        EXPECT_EQ(locked.background->color, engine::Color::White()) << row;
    }
    EXPECT_NE(Row(8).Type(), nullptr) << "the rows past the eight types show the placeholder";
    EXPECT_EQ(Row(8).Type()->index, BuildMenu::PLACEHOLDER_INDEX);
}

TEST_F(BuildMenuTest, ButtonsAndPricesFollowTheCoinsAndResourcesHeld) {
    OpenBuildMenu();
    // The unlock offer of type 1 turns green and its price white once the coins cover it.
    double unlock = Type(1).price;
    // One coin short, then exactly the price: holding the same amount is enough.
    SetPoints(unlock - 1);
    EXPECT_FALSE(LooksPossible(1));
    EXPECT_EQ(Row(1).costs->GetText(), MenuTexts::CoinPrice(unlock, false));
    SetPoints(unlock);
    EXPECT_TRUE(LooksPossible(1));
    EXPECT_EQ(Row(1).costs->GetText(), MenuTexts::CoinPrice(unlock, true));

    TapButton(1);  // unlocks type 1; type 2 becomes the next to unlock
    ASSERT_TRUE(Type(1).isOpen);
    EXPECT_DOUBLE_EQ(levels->points, 0) << "the unlock price shown is what was paid";
    EXPECT_EQ(Row(1).buildText->GetText(), "Build");
    EXPECT_EQ(Row(2).buildText->GetText(), "Unlock");

    // Type 1 costs 40 of resource 0; type 2 costs 60 of resource 0 and 20 of resource 1.
    struct Case {
        double resource0, resource1;
        bool type1Possible;
        const char* type1Costs;
    } cases[] = {
        {0, 0, false, "<sprite=0><color=#f55>40</color> "},
        {39, 0, false, "<sprite=0><color=#f55>40</color> "},
        {40, 0, true, "<sprite=0><color=#fff>40</color> "},
        {100, 25, true, "<sprite=0><color=#fff>40</color> "},
    };
    for (const Case& c : cases) {
        // Emptied first, because ResourceFlew adds to what is held; the case's numbers are then
        // the full amounts.
        levels->resources = {};
        levels->ResourceFlew(0, c.resource0);
        levels->ResourceFlew(1, c.resource1);
        levels->UpdateCanBuy();
        EXPECT_EQ(LooksPossible(1), c.type1Possible) << c.resource0;
        EXPECT_EQ(Row(1).costs->GetText(), c.type1Costs) << c.resource0;
    }
}

TEST_F(BuildMenuTest, ARowsButtonQueuesItsTypeOrUnlocksItOrSaysWhatIsShort) {
    OpenBuildMenu();
    TapButton(0);
    // This one queued floor is the baseline: the count must still be 1 after the refused tap at
    // the end.
    ASSERT_EQ(levels->levels.Count(), 1);
    EXPECT_TRUE(ui.Has("AddToFloorsQueue(0)")) << "the picture flies from the row into the strip";

    SetPoints(Type(1).price - 1);
    TapButton(1);
    EXPECT_FALSE(Type(1).isOpen);
    EXPECT_TRUE(ui.Has("ShowNotEnoughCoins"));

    SetPoints(Type(1).price);
    TapButton(1);
    ASSERT_TRUE(Type(1).isOpen);
    // Forgets the earlier taps, so the count below covers the last tap alone.
    ui.calls.clear();
    TapButton(1);  // open now, but resource 0 falls short
    EXPECT_EQ(levels->levels.Count(), 1);
    // The searched text stops after the resource's index, so whatever follows it in the call is
    // not checked.
    EXPECT_TRUE(ui.Count("ShowNotEnoughResources(0") == 1) << "the toast names the short resource";
}

TEST_F(BuildMenuTest, RefreshesWhileTheMenuIsHiddenChangeNothingUntilItOpensAgain) {
    OpenBuildMenu();
    buildPanel->SetActive(false);
    EXPECT_FALSE(ui.buildMenu->IsShown());
    // Coins and resources both change while the panel is off; either would redraw the rows of an
    // open menu.
    SetPoints(Type(1).price);
    levels->ResourceFlew(0, 500);
    EXPECT_FALSE(LooksPossible(1)) << "a hidden menu keeps its last drawing";
    EXPECT_EQ(Row(1).costs->GetText(), MenuTexts::CoinPrice(Type(1).price, false));
    OpenBuildMenu();
    EXPECT_TRUE(LooksPossible(1)) << "opening redraws every row";
}

TEST_F(BuildMenuTest, InTheOldBalanceTheNextTypeShowsOnlyItsCostsAndItsButton) {
    // Set before opening, since opening is what draws the rows.
    levels->balance = BalanceType::OLD;
    OpenBuildMenu();
    TypeFloorItem& next = Row(1);
    EXPECT_TRUE(ButtonShown(1));
    EXPECT_EQ(next.info->GetText() + next.level->GetText() + next.profit->GetText(), "");
    EXPECT_FALSE(next.picture->ActiveSelf());
    // The resource cost stands here, where the other balance shows a coin price for unlocking.
    EXPECT_EQ(next.costs->GetText(), "<sprite=0><color=#f55>40</color> ");
    EXPECT_EQ(next.buildText->GetText(), "Build") << "the button has its label";
    EXPECT_EQ(next.buildImage->sprite, next.buildSprite);
    EXPECT_FALSE(LooksPossible(1)) << "closed: it opens by itself once its costs are held";
    EXPECT_FALSE(ButtonShown(2));
}

}  // namespace
}  // namespace game
