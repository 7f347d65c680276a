#include "game/core/LevelsController.h"

namespace game {

void LevelsController::SetUpTypes(std::string_view costTableText) {
    costAndProfit = CostTable::Parse(costTableText, "cost_and_profit");
    for (int i = 0; i < TYPES_COUNT; ++i) {
        types[i] = std::make_unique<TypeFloor>(i, this, [](int) {});
    }
    bonus = std::make_unique<TypeFloor>(BONUS_FLOOR, this, [](int) {});
    oddFloor = std::make_unique<TypeFloor>(ODD_FLOOR, true, false, true);
    types[0]->Open();
    current = types[0].get();
}

}  // namespace game
