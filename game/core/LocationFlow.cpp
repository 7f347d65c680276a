/*
 * Chooses a location's flow: index 1 gives the Moon's, and any other index the Earth's.
 */
#include "game/core/LocationFlow.h"

#include "game/core/Earth.h"
#include "game/core/Moon.h"

namespace game {

std::unique_ptr<LocationFlow> LocationFlow::ForLocation(int index, LevelsController& controller) {
    if (index == 1) return std::make_unique<Moon>(controller);
    return std::make_unique<Earth>(controller);
}

}  // namespace game
