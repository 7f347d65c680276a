#pragma once

#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace game {

class LevelsController;

// One floor type's progress and prices: its tier and pump (the upgrade step within the tier),
// whether it is open, what a floor of it costs in lower types' resources, what it yields, what a
// landed block earns and how fast holding builds it. Index -1 is the bonus pseudo-type, -2 the
// odd-floor pseudo-type; those compute nothing themselves.
class TypeFloor {
public:
    static constexpr int MAX_PUMP = 10;

    // A real floor type (index >= 0) reads its numbers from the owner; a negative index only
    // gets the common part.
    TypeFloor(int index, LevelsController* owner, std::function<void(int)> firstOpen);
    // A pseudo-type with fixed flags and nothing computed.
    TypeFloor(int index, bool canBuild, bool canUpgrade, bool isOpen);

    const int index;
    int tier = 0;
    int pump = 1;
    const int max = MAX_PUMP;
    std::vector<int> costResources;
    std::map<int, double> costs;  // resource index -> cost, negative amounts
    double profit = 0;
    bool canBuild = false;
    bool canUpgrade = false;
    double price = 0;
    bool isOpen = false;
    double moneyPerBlock = 0;

    int Level() const { return tier * 10 + pump; }
    int NextTierLevel() const { return (tier + 1) * 10; }
    // A floor's worth of coins: the blocks of a typical floor at this type's money per block.
    static constexpr double BLOCKS_PER_FLOOR = 1200;
    double MoneyPerFloor() const { return moneyPerBlock * BLOCKS_PER_FLOOR; }

    void UpdateAll();
    void UpdateCostsResources();
    void UpdateCostAndCanBuild();
    void UpdateCanBuild();
    void UpdateProfit();
    void UpdatePrice();
    void UpdateCanUpgrade();
    void UpdateMoneyPerBlock();
    void Open();
    // The upgrade step (an evolve at the last pump); the payment is the caller's.
    void Pump();
    bool IsEvolve() const { return pump + 1 == max; }
    int GetHoldSpeed() const { return HoldSpeedForPump(pump); }
    // Yield, hold speed and coins per block after the next upgrade.
    std::tuple<double, int, double> GetNextProfitAndHoldSpeed() const;
    // The costs after the next upgrade: the present costs unless it is an evolve.
    std::map<int, double> GetNextCosts() const;

    static int HoldSpeedForPump(int pump);

private:
    LevelsController* c = nullptr;
    std::function<void(int)> firstOpen;
    float del = 0;
    int cost = 0;
    double p = 0, m = 0, l = 0;

    double GetProfitForTier(int atTier, int atPump) const;
    double CostFor(int resource, int atTier) const;
    bool HoldsCosts() const;
    void OpenBySelf();
};

}  // namespace game
