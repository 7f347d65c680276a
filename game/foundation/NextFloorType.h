#pragma once

namespace game {

// The kind of the next floor: an ordinary floor, a bonus floor, the viewpoint, or an odd floor.
enum class NextFloorType {
    RANDOM = 0,
    RANDOM_BONUS = 1,
    VIEWPOINT = 2,
    CAKE = 3,
    MUSHROOM = 4,
    PIGEON = 5,
    HELICOPTER = 6,
    NYANCAT = 7,
    PIZZA = 8,
};

}  // namespace game
