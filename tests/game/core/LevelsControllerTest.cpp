/*
 * Drives the floor controller through its calls and checks its rules for coins, resources, the
 * build queue, upgrades, characters and chests against a small cost table. The fixture makes one
 * controller in a scene, reads the table and creates the floor types from it. A test then sets
 * counters and balances directly, runs a step or two, and reads back the controller's fields or
 * the calls kept by the recording interface and analytics. That record is emptied after set-up, so
 * a test sees its own calls and not those of the set-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/RecordingUi.h"

using namespace game;

namespace {


// A floor of -1 ties the character to no single type, as the banker and the runner below show; 0
// or more names the one type it works for.
std::shared_ptr<const CharacterInfo> Info(const std::string& name, int floor, CharacterBoost bonus) {
    auto info = std::make_shared<CharacterInfo>();
    info->name = name;
    info->floor = floor;
    info->bonus = bonus;
    return info;
}

struct LevelsFixture : ::testing::Test {
    engine::Scene scene;
    RecordingUi ui;
    FakeAnalytics analytics;
    LevelsController* levels = nullptr;

    void SetUp() override {
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        // The types are made out of the table, so it has to be read before FillTypeFloors runs.
        levels->ReadArrays(game::testing::TestCostTable());
        levels->FillTypeFloors();
        ui.calls.clear();
    }
    TypeFloor& Type(int i) { return levels->Type(i); }
    // Add characters before UpdateProfit, which hands out places to those owned at that moment.
    void Own(const std::string& name, int floor, CharacterBoost bonus, int level) {
        levels->characters.push_back(Character{level, Info(name, floor, bonus)});
    }
};

}  // namespace

TEST_F(LevelsFixture, MultiplierFollowsFloorsDoubleIncomeAndCharacters) {
    // The expected value is 2 to the power of floors / 10, so 15 floors give 2^1.5, about 2.83,
    // and the growth is smooth between the tens.
    struct Case {
        int floors;
        double expected;
    } cases[] = {{0, 1.0}, {10, 2.0}, {15, std::pow(2.0, 1.5)}, {20, 4.0}};
    for (const Case& c : cases) {
        // PlusLevel counts the new floor before it works out the multiplier, so starting one lower
        // lands on c.floors. The -1 used further down gives zero floors and a base of 1 in the
        // same way.
        levels->levelsCount = c.floors - 1;
        levels->PlusLevel();
        EXPECT_DOUBLE_EQ(levels->levelsMultiplier, c.expected) << c.floors;
    }
    levels->levelsCount = 9;
    levels->doubleMoneyFeature.isEnabled = true;
    levels->PlusLevel();
    // Ten floors give 2, and the double income feature doubles that.
    EXPECT_DOUBLE_EQ(levels->levelsMultiplier, 4.0);

    levels->doubleMoneyFeature.isEnabled = false;
    levels->levelsCount = -1;
    Own("banker", -1, CharacterBoost::MONEY_BOOST, 5);
    Own("stranger", 3, CharacterBoost::GLOBAL_SPEED_BOOST, 1);  // bound to another type: no effect
    levels->PlusLevel();
    EXPECT_DOUBLE_EQ(levels->levelsMultiplier, 1.05);
    Own("mayor", 0, CharacterBoost::GLOBAL_SPEED_BOOST, 1);
    levels->levelsCount = -1;
    levels->PlusLevel();
    // The boosts are summed before they apply: 1 + 0.05 from the banker + 10 from the mayor.
    // Multiplying them in turn would give 11.55.
    EXPECT_DOUBLE_EQ(levels->levelsMultiplier, 11.05);
}

// The result of Minus tells whether the price was taken. A refusal leaves the balance untouched,
// and a price equal to the whole balance can still be paid.
TEST_F(LevelsFixture, PayingRefusesShortfallsAndNegativePrices) {
    levels->points = 500;
    EXPECT_FALSE(levels->Minus(501));
    EXPECT_DOUBLE_EQ(levels->points, 500);
    EXPECT_FALSE(levels->Minus(-10)) << "a negative price would pay the player";
    EXPECT_TRUE(levels->Minus(500));
    EXPECT_DOUBLE_EQ(levels->points, 0);
    EXPECT_DOUBLE_EQ(ui.shownPoints, 0);
}

TEST_F(LevelsFixture, ArrivingResourceRefreshesTheTwoTypesAbove) {
    // The refresh covers the next two types as far as they exist: resource 6 reaches type 7 alone,
    // and resource 7 reaches none.
    levels->ResourceFlew(6, 5);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"UpdateResource(6,5)", "UpdateCanBuy(7)"}));
    ui.calls.clear();
    levels->ResourceFlew(7, 1);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"UpdateResource(7,1)"}));
    // Type 1 costs 40 of resource 0, so this delivery is exactly enough. canBuild speaks of
    // resources alone: the type is still closed.
    levels->ResourceFlew(0, 40);
    EXPECT_TRUE(Type(1).canBuild);
}

TEST_F(LevelsFixture, RewardIsCreditedInTenFrames) {
    // The first step needs no frame, but the nine after it run on the scene's frames, so something
    // has to advance them.
    engine::Application app(scene);
    levels->AddReward(100);
    EXPECT_DOUBLE_EQ(levels->points, 10) << "the first step runs at once";
    for (int frame = 1; frame <= 9; ++frame) {
        app.RunFrame(1.0 / 60);
        EXPECT_DOUBLE_EQ(levels->points, 10.0 * (frame + 1)) << frame;
    }
    // Frames beyond the tenth step must add nothing, or the reward would be overpaid.
    app.RunFrames(5, 1.0 / 60);
    EXPECT_DOUBLE_EQ(levels->points, 100);
}

TEST_F(LevelsFixture, QueueTakesCostsOnlyWhenTheFloorIsQueued) {
    levels->resources[0] = 1000;
    // Type 0 takes nothing from resource 0, so filling all five places leaves the 1000 whole and a
    // later drop can only come from type 1.
    for (int i = 0; i < 5; ++i) levels->ClickAddToQueue(&Type(0), nullptr, AddToQueueSource::FAST);
    EXPECT_EQ(levels->levels.Count(), 5);
    Type(1).Open();
    levels->ClickAddToQueue(&Type(1), nullptr, AddToQueueSource::BUILD_MENU);
    EXPECT_TRUE(ui.Has("ShowFullFloorsQueue"));
    EXPECT_DOUBLE_EQ(levels->resources[0], 1000) << "a full queue takes nothing";
    // With room in the queue the same click goes through and takes the 40 that type 1 costs,
    // leaving 960.
    levels->levels.Clear();
    levels->ClickAddToQueue(&Type(1), nullptr, AddToQueueSource::BUILD_MENU);
    EXPECT_DOUBLE_EQ(levels->resources[0], 960);
    EXPECT_EQ(analytics.events.back(), "add_to_queue: 1, BUILD_MENU");
}

TEST_F(LevelsFixture, ShortResourceIsNamedWithHeldAndNeeded) {
    Type(3).Open();
    levels->resources[1] = 4;
    // Plenty of resource 2 leaves resource 1 as the shortfall to be named: index 1, 4 held, 10
    // needed.
    levels->resources[2] = 100;
    levels->ClickAddToQueue(&Type(3), nullptr, AddToQueueSource::FAST);
    EXPECT_TRUE(ui.Has("ShowNotEnoughResources(1,4,10)")) << ui.calls.size();
    EXPECT_TRUE(levels->levels.Empty());
}

TEST_F(LevelsFixture, ClosedTypeIsUnlockedForCoinsNotQueued) {
    Type(1).UpdatePrice();
    // One coin short is the closest refusal; the exact price below must be accepted and leave
    // zero.
    levels->points = Type(1).price - 1;
    levels->ClickAddToQueue(&Type(1), nullptr, AddToQueueSource::FAST);
    EXPECT_TRUE(ui.Has("ShowNotEnoughCoins"));
    EXPECT_FALSE(Type(1).isOpen);
    levels->points = Type(1).price;
    levels->ClickAddToQueue(&Type(1), nullptr, AddToQueueSource::FAST);
    EXPECT_TRUE(Type(1).isOpen);
    EXPECT_DOUBLE_EQ(levels->points, 0);
    EXPECT_TRUE(levels->levels.Empty()) << "an unlock never queues";
    // Unlocking moves the pointer on, so the next closed type becomes the one on offer.
    EXPECT_EQ(levels->nextForUnlock, &Type(2));
    EXPECT_TRUE(ui.Has("FirstOpen(1)"));
    EXPECT_EQ(analytics.events.back(), "new_type_of_floor: 1");
}

// In the OLD balance a type that costs nothing opens by itself while the set-up makes it (type 0,
// and types 4 to 7 of the test table); each banner comes once the type exists, and once.
TEST(LevelsSetUp, OldBalanceAnnouncesTypesOpenedAtSetUpWithTheTypesThemselves) {
    engine::Scene scene;
    RecordingUi ui;
    FakeAnalytics analytics;
    auto* levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
    // The fixture can't be used here: the balance has to be chosen before the types are made,
    // since that is when free ones open.
    levels->balance = BalanceType::OLD;
    levels->ReadArrays(game::testing::TestCostTable());
    levels->FillTypeFloors();
    std::vector<std::string> banners;
    for (const std::string& call : ui.calls) {
        // A search backwards from position 0 can match only at the very start, so this tests for a
        // prefix.
        if (call.rfind("FirstOpen(", 0) == 0) banners.push_back(call);
    }
    EXPECT_EQ(banners, (std::vector<std::string>{"FirstOpen(0)", "FirstOpen(4)", "FirstOpen(5)", "FirstOpen(6)",
                                                 "FirstOpen(7)"}));
    EXPECT_TRUE(levels->Type(0).isOpen);
}

TEST_F(LevelsFixture, FastBuildBarOrdersBuildableThenUnlockThenTheRest) {
    Type(2).Open();  // open but its costs are not held
    // This covers type 1's cost as well, yet while closed it can enter the bar only as an unlock.
    levels->resources[0] = 100;
    levels->UpdateCanBuy();
    Type(1).UpdatePrice();
    levels->points = Type(1).price / 2;  // exactly half: the unlock is not offered
    levels->TryToChangeFastBuildIcons();
    EXPECT_EQ(ui.fastSlots[0], &Type(0));
    EXPECT_EQ(ui.fastSlots[1], &Type(2)) << "not buildable, but open";
    EXPECT_EQ(ui.fastSlots[2], nullptr);
    // One coin above half the price brings the unlock into the bar. It ranks ahead of type 2,
    // which is open but lacks its resources, and pushes it one slot along.
    levels->points += 1;
    levels->TryToChangeFastBuildIcons();
    EXPECT_EQ(ui.fastSlots[1], &Type(1)) << "the next unlock after the buildable ones";
    EXPECT_EQ(ui.fastSlots[2], &Type(2));
    int shown = ui.Count("ChangeFastBuildButtons");
    levels->TryToChangeFastBuildIcons();
    EXPECT_EQ(ui.Count("ChangeFastBuildButtons"), shown) << "unchanged slots are not sent again";
}

// Without the manager the call only shows a hint. With the manager enabled it presses a fast-build
// button instead, but only once the queue is empty.
TEST_F(LevelsFixture, HoldingWithNothingToBuildHintsOrLetsTheManagerTap) {
    levels->TryToChangeFastBuildIcons();
    levels->IsHoldButNothingToBuild();
    EXPECT_TRUE(ui.Has("ShowHintToBuild(0)"));

    AddToQueueSource pressed = AddToQueueSource::FAST;
    int pressedSlot = -1;
    for (int slot = 0; slot < 5; ++slot) {
        // The slot is captured by value because the loop variable is gone by the time a button is
        // pressed; the two results are captured by reference so the test can read them.
        ui.buttons[slot].onClick = [&, slot](AddToQueueSource source) {
            pressed = source;
            pressedSlot = slot;
        };
    }
    levels->holdManagerFeature.isEnabled = true;
    levels->levels.Put(0);
    levels->IsHoldButNothingToBuild();
    EXPECT_EQ(pressedSlot, -1) << "a queued floor is still waiting";
    levels->levels.Clear();
    levels->IsHoldButNothingToBuild();
    EXPECT_EQ(pressedSlot, 0);
    EXPECT_EQ(pressed, AddToQueueSource::HOLD_MANAGER);
    levels->levelsCount = 11;  // an offer shows past floor 10, for its time since it came
    levels->isOddShow = true;
    levels->lastOddTime = engine::Time::GameTime();
    levels->IsHoldButNothingToBuild();
    EXPECT_EQ(pressedSlot, 1) << "the odd floor in slot 0 is passed over";
}

TEST_F(LevelsFixture, EveryTenthFloorIsABonusUnlessSomethingIsQueuedInFront) {
    // The question is about the floor after the count: 8 asks for floor 9, a plain one, and 9 asks
    // for floor 10, a bonus.
    levels->levelsCount = 8;
    EXPECT_EQ(levels->GetNextFloorType(), NextFloorType::RANDOM);
    levels->levelsCount = 9;
    EXPECT_EQ(levels->GetNextFloorType(), NextFloorType::RANDOM_BONUS);
    // A milestone at floor 10 outranks the bonus due there, and an odd floor at the head of the
    // queue outranks both.
    Milestones::Milestone milestone{0, 10, Milestones::CLOUDS};
    levels->milestone = &milestone;
    EXPECT_EQ(levels->GetNextFloorType(), NextFloorType::VIEWPOINT);
    levels->nextOddFloor.floor = NextFloorType::PIZZA;
    levels->levels.AddFirst(LevelsController::ODD_FLOOR);
    EXPECT_EQ(levels->GetNextFloorType(), NextFloorType::PIZZA);
    // The milestone is a local of this test while the controller lives on in the fixture, so the
    // pointer is cleared before it dangles.
    levels->milestone = nullptr;
}

TEST_F(LevelsFixture, TakenOddFloorGoesInFrontAndEarnsThreeTimesTheAverage) {
    Type(1).Open();  // open types earn 1 and 5 per block
    levels->isOddShow = true;
    levels->ClickAddToQueue(levels->oddFloor.get(), nullptr, AddToQueueSource::FAST);
    EXPECT_EQ(levels->levels.Get(), LevelsController::ODD_FLOOR);
    // The average of the open types is (1 + 5) / 2 = 3, and three times that is 9.
    EXPECT_DOUBLE_EQ(levels->oddFloor->moneyPerBlock, 9.0);
    EXPECT_FALSE(levels->isOddShow);
}

TEST_F(LevelsFixture, YieldIsSharedAmongPlainPlacesAddingUpToTheWhole) {
    double yield = Type(0).profit;  // 31 with this table
    ASSERT_DOUBLE_EQ(yield, 31);
    levels->UpdateProfit(5, 0);
    // Shares are whole numbers: 31 = 5 x 6 + 1, and the 1 left over goes to the first place so
    // that the sum stays 31.
    EXPECT_EQ(levels->npcProfitsList, (std::vector<double>{7, 6, 6, 6, 6}));
    levels->UpdateProfit(0, 0);
    EXPECT_TRUE(levels->npcProfitsList.empty()) << "no places, no shares, no division by zero";
    levels->UpdateProfit(3, LevelsController::BONUS_FLOOR);
    EXPECT_EQ(levels->npcProfitsList, (std::vector<double>{0, 0, 0})) << "bonus floors yield nothing";
}

TEST_F(LevelsFixture, OwnedCharactersTakePlacesBeforePlainOnes) {
    // Four helpers compete for three places, so no plain place is left to share the yield and one
    // helper goes without.
    for (int i = 0; i < 4; ++i) Own("helper" + std::to_string(i), 0, CharacterBoost::SPEED_BOOST, 1);
    levels->UpdateProfit(3, 0);
    EXPECT_TRUE(levels->npcProfitsList.empty());
    int owned = 0;
    for (const Character* place : levels->allNpcs) owned += place != nullptr;
    EXPECT_EQ(owned, 3);
    EXPECT_EQ(levels->allNpcs.size(), 3u);
    // With a character in each of the three places, whichever place is handed out cannot be empty.
    EXPECT_NE(levels->IsItBonus(), nullptr);
}

// A cleared location hands out none of its last floor's character places: the characters they
// point at are replaced by the next location's.
TEST_F(LevelsFixture, ClearedLocationKeepsNoCharacterPlaces) {
    Own("banker", -1, CharacterBoost::MONEY_BOOST, 1);
    levels->UpdateProfit(2, 0);
    levels->Clear();
    // Stands in for the next location replacing its characters: a place kept past Clear would now
    // point at a destroyed one.
    levels->characters.clear();
    // Asked twice because the floor had two places, and neither may survive.
    EXPECT_EQ(levels->IsItBonus(), nullptr);
    EXPECT_EQ(levels->IsItBonus(), nullptr);
}

TEST_F(LevelsFixture, HoldSpeedRisesWithSpeedCharacters) {
    while (Type(0).pump < 3) Type(0).Pump();  // hold speed 40
    // The speed is worked out for the current type, set by hand because no floor has been started.
    levels->current = &Type(0);
    EXPECT_EQ(levels->CalculateHoldSpeed(), 40);
    Own("runner", -1, CharacterBoost::SPEED_BOOST, 2);
    EXPECT_EQ(levels->CalculateHoldSpeed(), 48);
    Own("chief", 0, CharacterBoost::GLOBAL_SPEED_BOOST, 1);
    // The runner's level 2 brought 40 to 48, and the chief's level 1 adds another 40 to that.
    EXPECT_EQ(levels->CalculateHoldSpeed(), 88);
    Own("elsewhere", 5, CharacterBoost::SPEED_BOOST, 9);
    EXPECT_EQ(levels->CalculateHoldSpeed(), 88) << "bound to another type";
}

TEST_F(LevelsFixture, BonusFloorStartKeepsTheQueueStripAndCountsTheFloor) {
    levels->levels.Put(LevelsController::BONUS_FLOOR);
    levels->FirstBlockOfTheFloor();
    EXPECT_EQ(levels->current, levels->bonus.get());
    EXPECT_EQ(levels->levelsCount, 1);
    // The strip must lose its first entry only when a plain floor starts, as type 0 does below;
    // doing so for a bonus floor would drop a floor still waiting.
    EXPECT_FALSE(ui.Has("RemoveFirstFromTheQueue"));
    EXPECT_TRUE(ui.Has("SetLevelsCounter(1)"));
    levels->levels.Put(0);
    levels->FirstBlockOfTheFloor();
    EXPECT_EQ(levels->current, &Type(0));
    EXPECT_TRUE(ui.Has("RemoveFirstFromTheQueue"));
    // The number is the count with the new floor included; the bonus floor was the first, so this
    // one is 2.
    EXPECT_EQ(analytics.events.back(), "level_start: 2, earth");
}

TEST_F(LevelsFixture, UpgradePaysExactPriceAndEvolvesAtTheLastPump) {
    Type(0).UpdatePrice();
    levels->points = Type(0).price;
    levels->ClickUpgrade(0);
    EXPECT_EQ(Type(0).pump, 2);
    EXPECT_DOUBLE_EQ(levels->points, 0);
    // The first upgrade emptied the balance, so this click must be refused, leaving the pump at 2
    // and the paid upgrade as the last event.
    levels->ClickUpgrade(0);
    EXPECT_TRUE(ui.Has("ShowNotEnoughCoins"));
    EXPECT_EQ(Type(0).pump, 2);
    EXPECT_EQ(analytics.events.back(), "floor_was_upgraded: 0, UPGRADES_MENU");
}

// A redrawn building's finished floors: all counted floors but one drawn in part.
TEST_F(LevelsFixture, RedrawnFloorUnderWayIsNotCountedAsFinished) {
    struct Case {
        int length, index, finished;
    } cases[] = {{100, 40, 4}, {100, 100, 5}, {100, 0, 5}};
    // Only an index strictly between 0 and the length means a floor is partly drawn: 40 of 100
    // leaves 4 of the 5 finished. At 100 the floor is complete and at 0 none is under way, so all
    // 5 count.
    for (const Case& c : cases) {
        levels->levelsCount = 5;
        levels->DrawnFloors(c.length, c.index, 0);
        EXPECT_EQ(levels->floorsFinished, c.finished) << c.index << " of " << c.length;
    }
}

TEST_F(LevelsFixture, BlocksFillTheRingAndEarnByTheMultiplier) {
    // PlusLevel brings the count to 10 and so the multiplier to 2; three blocks at 1 coin each
    // then earn 6.
    levels->levelsCount = 9;
    levels->PlusLevel();
    levels->SetBlocksCount(4);
    levels->AddBlock();
    levels->AddBlock();
    EXPECT_EQ(ui.lastFill, "2/4");
    EXPECT_TRUE(ui.Has("UpdateCurrentFloorProgress(0)"));
    EXPECT_DOUBLE_EQ(levels->CalculatePointsForCount(3), 1.0 * 3 * 2.0);
}

namespace {
// Registers itself as the global game for as long as it lives, so that gems have somewhere to go.
// The destructor clears the pointer, or later tests would reach a destroyed object.
struct KeepsGems : GameController {
    KeepsGems() { Controller::game = this; }
    ~KeepsGems() override { Controller::game = nullptr; }
    bool IsAllTutorials() const override { return true; }
};
}  // namespace

TEST_F(LevelsFixture, CurrencyCharactersBringTheirRewardOnArrivalAndOthersNothing) {
    KeepsGems game;
    struct Case {
        CharacterBoost kind;
        const char* flight;  // nullptr: nothing flies
        int gems;
        double coinsShare;  // of the bonus reward at arrival
    } cases[] = {
        {CharacterBoost::HARD_CURRENCY, "PullCoins(HARD)", 1, 0.0},
        {CharacterBoost::SOFT_CURRENCY, "PullCoins(COIN)", 0, 0.1},
        {CharacterBoost::SPEED_BOOST, nullptr, 0, 0.0},
        {CharacterBoost::MONEY_BOOST, nullptr, 0, 0.0},
    };
    for (const Case& c : cases) {
        ui.calls.clear();
        levels->points = 0;
        // Takes away the gems of the case before, so each case counts from zero.
        game.AddHard(-game.Hard());
        Character character{1, Info("visitor", -1, c.kind)};
        levels->FalledCharacter(character, glm::vec3(3, 2, 3));
        EXPECT_EQ(ui.Count("PullCoins"), c.flight ? 1 : 0);
        if (c.flight) {
            EXPECT_TRUE(ui.Has(c.flight));
        }
        EXPECT_EQ(levels->points, 0) << "nothing is credited before the flight arrives";
        // Changed in mid-flight on purpose: a reward fixed at take-off would use the old
        // multiplier and miss the amount expected below.
        levels->levelsMultiplier = 3;  // the coins are worked out at arrival
        ui.LandFlights();
        EXPECT_EQ(game.Hard(), c.gems);
        EXPECT_DOUBLE_EQ(levels->points, c.coinsShare * levels->GetBonusReward());
        levels->levelsMultiplier = 1;
    }
    EXPECT_GT(levels->GetBonusReward(), 0) << "the fixture must have an open type for the coin case to mean anything";
}

// A promised small chest answers the next chest block only; the chest draws go on as in a game
// without the promise, so the chests after it fall where they would have.
TEST_F(LevelsFixture, APromisedSmallChestIsTheNextChestOnceAndLeavesTheLaterDrawsAsTheyWere) {
    // Drawing from a copy foretells the controller's chest draws without moving its own generator.
    engine::Random unpromised = levels->chestRandom;
    std::vector<bool> expected;
    for (int i = 0; i < 60; ++i) expected.push_back(unpromised.Range(0, 20) == 0);
    ASSERT_FALSE(expected[0]) << "the seed's first draw must be a plain chest for this test";
    // Without a small chest among the 60 draws the comparison below would only match plain chests
    // with plain chests.
    ASSERT_NE(std::count(expected.begin(), expected.end(), true), 0);

    levels->PromiseSmallChest();
    // The promise turns this answer to true although the first draw is a plain chest. That draw is
    // still used up, which is why the comparison goes on from expected[1]; skipping it would shift
    // each later chest by one.
    EXPECT_TRUE(levels->IsBonusChest());
    for (size_t i = 1; i < expected.size(); ++i) EXPECT_EQ(levels->IsBonusChest(), expected[i]) << i;
}
