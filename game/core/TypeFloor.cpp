/*
 * Computes a floor type's costs, yield, price and build and upgrade flags from its tier and pump,
 * reading stock, points and balance tables from the owning levels controller. Two balances run
 * side by side: NEW uses closed formulas and the curve table here, the other branch scales the
 * owner's cost table by tier ratios. Results are cached in public fields, so a change to tier,
 * pump, stock or points needs the matching update call, with costs before build flags and price
 * before the upgrade flag.
 */
#include "game/core/TypeFloor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/LevelsController.h"

namespace game {
namespace {

struct CurveCoefficients {
    float x, y, z;
};

// The NEW balance's price curve, one triple per floor-type index.
constexpr std::array<CurveCoefficients, 10> TYPES_COEF = {{
    {9, 0.45f, 1.2f}, {12.1f, 0.45f, 1.2f}, {14.838f, 0.45f, 1.2f}, {18.745f, 0.45f, 1.2f},
    {25.136f, 0.44f, 1.2f}, {35.465f, 0.4f, 1.2f}, {58.075f, 0.4f, 1.2f}, {73, 0.73f, 1.1f},
    {105, 0.73f, 1.1f}, {146, 0.8f, 1.1f},
}};

// NEW balance: the cost of a floor of type `index` in the resource of the type below it.
double NewBalanceCost(int index, int tier) {
    // Negative because the resource is spent, and doubled by each tier. At index 9 the power term
    // is zero and 0.06 alone keeps the quotient finite: -200 at tier 0.
    return -12.0 * std::pow(2.0, tier) / (0.8 * std::pow(1.0 - (index - 1) / 8.0, 1.6) + 0.06);
}

}  // namespace

// The ratio, base cost and curve exponents must be set before UpdateAll, which divides by del and
// uses p, m and l. Under the OLD balance an affordable type opens during that call, so the
// callback can run before the constructor returns, while profit is still 0. A negative index
// leaves the owner pointer null.
TypeFloor::TypeFloor(int index, LevelsController* owner, std::function<void(int)> firstOpenCallback)
    : index(index), firstOpen(std::move(firstOpenCallback)) {
    if (index < 0) return;
    c = owner;
    del = LevelsController::TierRatios(0, index);
    cost = c->costAndProfit.At(index, index);
    UpdateCostsResources();
    p = 1.2 + 0.72 * std::pow(0.77, index + 1);
    m = 39 + 6.5 * std::pow(index, 0.7);
    l = 3 + 49 * std::pow(index / 10.0, 2.7);
    UpdateAll();
}

TypeFloor::TypeFloor(int index, bool canBuild, bool canUpgrade, bool isOpen)
    : index(index), canBuild(canBuild), canUpgrade(canUpgrade), isOpen(isOpen) {}

void TypeFloor::UpdateAll() {
    UpdateCostAndCanBuild();
    UpdateProfit();
    UpdatePrice();
    UpdateCanUpgrade();
}

void TypeFloor::UpdateCostsResources() {
    costResources.clear();
    if (c->balance == BalanceType::NEW) {
        if (index >= 1) costResources.push_back(index - 1);
        return;
    }
    // Only negative entries in this type's column are costs.
    for (int i = 0; i < index; ++i) {
        if (c->costAndProfit.At(i, index) < 0) costResources.push_back(i);
    }
}

double TypeFloor::CostFor(int resource, int atTier) const {
    if (c->balance == BalanceType::NEW) return NewBalanceCost(index, atTier);
    float ratio = LevelsController::TierRatios(atTier, index);
    // The product is computed in float, so switching to double could move a result across a whole
    // number. Costs are negative, so floor rounds them up in size: -12.5 becomes -13.
    float scaled = (ratio * static_cast<float>(c->costAndProfit.At(resource, index)) * static_cast<float>(c->k)) / del;
    return static_cast<double>(std::floor(scaled));
}

// Amounts are negative, so a cost of -30 needs a stock of at least 30. With no costs, as for index
// 0, the answer is true.
bool TypeFloor::HoldsCosts() const {
    for (const auto& [resource, amount] : costs) {
        if (c->resources[resource] < -amount) return false;
    }
    return true;
}

// The isOpen test stops the callback from firing again, and the callback comes last so that it
// sees the new price and flag.
void TypeFloor::OpenBySelf() {
    if (c->balance != BalanceType::OLD || isOpen || !canBuild) return;
    isOpen = true;
    UpdatePrice();
    UpdateCanUpgrade();
    if (firstOpen) firstOpen(index);
}

void TypeFloor::UpdateCostAndCanBuild() {
    costs.clear();
    if (c->balance == BalanceType::NEW) {
        if (index >= 1) costs[index - 1] = NewBalanceCost(index, tier);
    } else {
        for (int resource : costResources) costs[resource] = CostFor(resource, tier);
    }
    canBuild = HoldsCosts();
    UpdateMoneyPerBlock();
    OpenBySelf();
}

// Enough when only the stock changed, since the costs themselves depend on the tier.
void TypeFloor::UpdateCanBuild() {
    canBuild = HoldsCosts();
    OpenBySelf();
}

// Interpolates between this tier's yield and the next one's by pump / max. Under NEW, tier 0 at
// pump 5 lies halfway between 10 and 20 and yields 15.
double TypeFloor::GetProfitForTier(int atTier, int atPump) const {
    double t = std::clamp(static_cast<double>(atPump) / max, 0.0, 1.0);
    if (c->balance == BalanceType::NEW) {
        double a = 10 * std::pow(2.0, atTier);
        double b = 10 * std::pow(2.0, atTier + 1);
        return std::floor(a + (b - a) * t);
    }
    float a = LevelsController::TierRatios(atTier, index) * static_cast<float>(cost);
    float b = LevelsController::TierRatios(atTier + 1, index) * static_cast<float>(cost);
    return std::floor((a + (b - a) * t) * c->k / del);
}

void TypeFloor::UpdateProfit() {
    // The bonus and odd pseudo-types have no resource of their own and yield nothing.
    profit = index < 0 ? 0 : GetProfitForTier(tier, pump);
}

void TypeFloor::UpdatePrice() {
    if (c->balance == BalanceType::NEW) {
        const CurveCoefficients& coef = TYPES_COEF.at(index);
        // A closed type is priced at step 1, an open one at the level it would reach. Index 0
        // while closed gives 2^9.45, about 699, which rounds to 700.
        double e = isOpen ? Level() + 1 : 1;
        double hundreds = std::pow(2.0, coef.y * std::pow(e, coef.z) + coef.x) / 100.0;
        price = std::nearbyint(hundreds) * 100;  // the default rounding mode sends halves to even
    } else {
        // Level 1 makes the inner power 0, leaving 10^l, which is 1000 for index 0.
        price = std::pow(10.0, std::pow((Level() - 1) / 136.0, p) * m + l);
    }
    if (IsEvolve()) price *= 5;
}

void TypeFloor::UpdateCanUpgrade() { canUpgrade = price <= c->points; }

void TypeFloor::UpdateMoneyPerBlock() { moneyPerBlock = std::pow(5.0, index + tier); }

void TypeFloor::Open() {
    isOpen = true;
    UpdatePrice();
    UpdateCanUpgrade();
}

// An evolve comes at pump 9: tier 0, pump 9 becomes tier 1, pump 0, so the level moves from 9 to
// 10 without a gap. Costs are refreshed only then because they follow the tier.
void TypeFloor::Pump() {
    if (IsEvolve()) {
        ++tier;
        pump = 0;
        UpdateCostAndCanBuild();
    } else {
        ++pump;
    }
    UpdateProfit();
    UpdatePrice();
    UpdateCanUpgrade();
}

// Pump 0 gives 30, pump 1 gives 33 and pump 9 gives 60.
int TypeFloor::HoldSpeedForPump(int atPump) {
    return static_cast<int>(std::lround(static_cast<float>(atPump) / 9.0f * 30.0f)) + 30;
}

// The next tier and pump must be chosen just as Pump does, or the preview would differ from the
// result.
std::tuple<double, int, double> TypeFloor::GetNextProfitAndHoldSpeed() const {
    int nextTier = IsEvolve() ? tier + 1 : tier;
    int nextPump = IsEvolve() ? 0 : pump + 1;
    return {GetProfitForTier(nextTier, nextPump), HoldSpeedForPump(nextPump), std::pow(5.0, index + nextTier)};
}

std::map<int, double> TypeFloor::GetNextCosts() const {
    if (!IsEvolve()) return costs;
    std::map<int, double> next;
    if (c->balance == BalanceType::NEW) {
        if (index >= 1) next[index - 1] = NewBalanceCost(index, tier + 1);
    } else {
        for (int resource : costResources) next[resource] = CostFor(resource, tier + 1);
    }
    return next;
}

}  // namespace game
