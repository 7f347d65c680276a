#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "game/core/BalanceType.h"
#include "game/core/CostTable.h"
#include "game/core/LevelsQueue.h"
#include "game/core/TypeFloor.h"

namespace game {

// The level controller: the purse of the open location (coins, one resource per floor type,
// the floor count and the level multiplier), the eight floor types and the build queue.
class LevelsController {
public:
    static constexpr int TYPES_COUNT = 8;
    static constexpr int BONUS_FLOOR = -1;
    static constexpr int ODD_FLOOR = -2;

    BalanceType balance = BalanceType::OLD_BUY;
    int k = 10;  // scale of every cost-table value
    CostTable costAndProfit;

    double points = 0;
    std::array<double, TYPES_COUNT> resources{};
    int levelsCount = 0;
    double levelsMultiplier = 1;
    int currentFloor = -1;

    LevelsQueue levels;
    std::array<std::unique_ptr<TypeFloor>, TYPES_COUNT> types;
    std::unique_ptr<TypeFloor> bonus;
    std::unique_ptr<TypeFloor> oddFloor;
    TypeFloor* current = nullptr;

    // 1.5^tier + 2^index - 1, in single precision: the ratio by which a tier scales a type.
    static float TierRatios(int tier, int index) {
        return std::pow(1.5f, static_cast<float>(tier)) + std::pow(2.0f, static_cast<float>(index)) - 1.0f;
    }
    // 2^(level / 10), the division real.
    static double GetMultiplier(int level) { return std::pow(2.0, level / 10.0); }

    // Reads the cost table and makes the eight floor types and the two pseudo-types.
    void SetUpTypes(std::string_view costTableText);
};

}  // namespace game
