/*
 * Checks the price, yield, cost and upgrade rules of TypeFloor against numbers worked out from the
 * small cost table. A LevelsController gets its balance, reads the table and then builds its
 * floors. The tests change a floor with Pump, or write tier, resources or points directly and call
 * the matching Update method, since the derived fields are read only after that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/LevelsController.h"
#include "tests/game/core/TestCostTable.h"

using game::BalanceType;
using game::LevelsController;
using game::TypeFloor;

namespace {


struct Economy {
    LevelsController levels;
    explicit Economy(BalanceType balance = BalanceType::OLD_BUY) {
        // The balance goes in before the floors are built, because a floor already has its price
        // when its constructor returns.
        levels.balance = balance;
        levels.ReadArrays(game::testing::TestCostTable());
        levels.FillTypeFloors();
    }
    TypeFloor& Type(int i) { return *levels.types[i]; }
};

}  // namespace

TEST(TypeFloorPrice, OldBuyCurveAtKnownLevels) {
    Economy e;
    TypeFloor& t0 = e.Type(0);
    EXPECT_NEAR(t0.price, 1000.0, 1e-6);  // level 1
    t0.Pump();
    EXPECT_NEAR(t0.price, 1016.36, 0.01);  // level 2
    while (t0.pump < 9) t0.Pump();
    EXPECT_TRUE(t0.IsEvolve());
    EXPECT_NEAR(t0.price, 1864.76 * 5, 0.1);  // level 9, times 5 for the evolve
    EXPECT_NEAR(e.Type(1).price, 1252.47, 0.01);  // closed type 1: the unlock price
}

TEST(TypeFloorPrice, NewBalanceRoundsToHundreds) {
    Economy e(BalanceType::NEW);
    // Type 1 is still closed here, so this is its unlock price under the NEW balance.
    EXPECT_DOUBLE_EQ(e.Type(1).price, 6000.0);  // closed: 2^12.55 / 100 = 59.96, rounded, times 100
    LevelsController fresh;
    fresh.balance = BalanceType::NEW;
    fresh.ReadArrays(game::testing::TestCostTable());
    fresh.FillTypeFloors();
    // Type 0 is opened by the set-up: level 1 gives e = 2.
    EXPECT_DOUBLE_EQ(fresh.types[0]->price, 1000.0);
    // This separately built type 0 was not opened by the set-up, so it shows the closed price, 700
    // instead of 1000.
    TypeFloor closed(0, &fresh, nullptr);
    EXPECT_DOUBLE_EQ(closed.price, 700.0);
}

TEST(TypeFloorCosts, TableCostsScaleWithTier) {
    Economy e;
    TypeFloor& t2 = e.Type(2);
    ASSERT_EQ(t2.costResources, (std::vector<int>{0, 1}));
    EXPECT_DOUBLE_EQ(t2.costs.at(0), -60.0);  // tier 0: 10 times the entry
    EXPECT_DOUBLE_EQ(t2.costs.at(1), -20.0);
    t2.tier = 1;
    t2.UpdateCostAndCanBuild();
    // (2^2 + 0.5) * 10 * -6 / 4 = -67.5, rounded down towards the more negative number.
    EXPECT_DOUBLE_EQ(t2.costs.at(0), -68.0);
    // 45 * -2 / 4 = -22.5, which floor takes to -23. Costs are negative, so rounding down makes
    // them dearer.
    EXPECT_DOUBLE_EQ(t2.costs.at(1), std::floor(4.5 * 10 * -2 / 4.0));
}

TEST(TypeFloorCosts, CanBuildFollowsResources) {
    Economy e;
    TypeFloor& t1 = e.Type(1);
    EXPECT_FALSE(t1.canBuild);
    e.levels.resources[0] = 39;
    t1.UpdateCanBuild();
    EXPECT_FALSE(t1.canBuild);
    // Type 1 costs 40 of resource 0, so holding exactly the cost is enough.
    e.levels.resources[0] = 40;
    t1.UpdateCanBuild();
    EXPECT_TRUE(t1.canBuild);
    EXPECT_FALSE(t1.isOpen) << "OLD_BUY never opens a type by itself";
}

TEST(TypeFloorCosts, OldBalanceOpensOnceResourcesArrive) {
    LevelsController levels;
    levels.balance = BalanceType::OLD;
    levels.ReadArrays(game::testing::TestCostTable());
        levels.FillTypeFloors();
    int opened = 0;
    // The callback adds the type index, here 1, so a final sum of 1 means one call with the right
    // index; a second call would make it 2.
    TypeFloor t1(1, &levels, [&](int index) { opened += index; });
    EXPECT_FALSE(t1.isOpen);
    levels.resources[0] = 100;
    t1.UpdateCanBuild();
    EXPECT_TRUE(t1.isOpen);
    t1.UpdateCanBuild();
    t1.UpdateCostAndCanBuild();
    EXPECT_EQ(opened, 1) << "the first-open callback runs once";
}

TEST(TypeFloorUpgrade, HoldSpeedByPump) {
    // The values follow 30 + 10 * pump / 3, rounded to the nearest integer: pump 2 gives 36.67 and
    // so 37.
    const int expected[] = {30, 33, 37, 40, 43, 47, 50, 53, 57, 60};
    for (int pump = 0; pump <= 9; ++pump) EXPECT_EQ(TypeFloor::HoldSpeedForPump(pump), expected[pump]) << pump;
}

TEST(TypeFloorUpgrade, EvolveMovesToNextTierAndRaisesIncome) {
    Economy e;
    TypeFloor& t0 = e.Type(0);
    EXPECT_DOUBLE_EQ(t0.moneyPerBlock, 1.0);
    while (!t0.IsEvolve()) t0.Pump();
    // The preview is taken before the last Pump, since afterwards it would describe the step after
    // the evolve.
    auto [nextProfit, nextHold, nextMoney] = t0.GetNextProfitAndHoldSpeed();
    t0.Pump();
    EXPECT_EQ(t0.tier, 1);
    EXPECT_EQ(t0.pump, 0);
    EXPECT_EQ(t0.Level(), 10);
    EXPECT_EQ(t0.GetHoldSpeed(), 30);
    EXPECT_DOUBLE_EQ(t0.moneyPerBlock, 5.0);
    EXPECT_DOUBLE_EQ(t0.profit, nextProfit);
    EXPECT_EQ(nextHold, 30);
    EXPECT_DOUBLE_EQ(nextMoney, 5.0);
}

TEST(TypeFloorUpgrade, YieldInterpolatesWithinTier) {
    Economy e;
    TypeFloor& t0 = e.Type(0);
    // Tier 0, type 0: ratio 1 at tier 0 and 1.5 at tier 1, base 3, k 10, del 1.
    EXPECT_DOUBLE_EQ(t0.profit, std::floor((3 + (4.5 - 3) * 0.1) * 10));
    t0.Pump();
    // The share of the way to the next tier grows by 0.1 a pump: 3.15 * 10 = 31.5 gives 31, then
    // 3.3 * 10 gives 33.
    EXPECT_DOUBLE_EQ(t0.profit, std::floor((3 + (4.5 - 3) * 0.2) * 10));
}

TEST(TypeFloorUpgrade, NextCostsChangeOnlyOnEvolve) {
    Economy e;
    TypeFloor& t2 = e.Type(2);
    EXPECT_EQ(t2.GetNextCosts(), t2.costs);
    while (!t2.IsEvolve()) t2.Pump();
    auto next = t2.GetNextCosts();
    // The pump that evolves leads to tier 1, so the preview changes from -60 to -68.
    EXPECT_DOUBLE_EQ(next.at(0), -68.0);
}

TEST(TypeFloorUpgrade, CanUpgradeAtExactPrice) {
    Economy e;
    e.levels.points = 1000;
    e.Type(0).UpdateCanUpgrade();
    EXPECT_TRUE(e.Type(0).canUpgrade);
    e.levels.points = 999.99;
    e.Type(0).UpdateCanUpgrade();
    EXPECT_FALSE(e.Type(0).canUpgrade);
}
