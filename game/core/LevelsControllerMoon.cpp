// The way to the Moon: bought on the map for MoonPrice coins once the Earth's building is 1000 floors
// high.
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"

namespace game {

void LevelsController::TryToBuyMoon() {
    if (points < MoonPrice || !Controller::game) return;
    Controller::game->UnlockMoon();
    points -= MoonPrice;
    // The Earth's coin listener then turns the Moon's button into the "play" button.
    PointsChanged();
}

}  // namespace game
