#pragma once

#include <string>

#include "game/foundation/NextFloorType.h"

namespace game {

// An odd floor on offer: its kind, layout, text key and the names of its two sprites.
struct OddFloor {
    NextFloorType floor = NextFloorType::CAKE;
    std::string layout;
    std::string translationKey;
    std::string iconSprite;
    std::string imageSprite;
};

}  // namespace game
