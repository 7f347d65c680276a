#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/BlockInfo.h"
#include "game/foundation/FloorSettings.h"

namespace engine {
class Random;
}

namespace game {

class FloorType;

// The order in which a floor's blocks drop into place. Rectangle orders name cells by their code
// x * 100 + z; `start` is the rectangle's low corner and `size` its extent (x and z used), and
// every cell of the rectangle is emitted exactly once.
class BuildOrder {
public:
    // Inward spiral from the low corner: along the low-x row towards high z, down the high-z
    // column, back along the high-x row, up the low-z column, and so on to the middle.
    static std::vector<int> Spiral(glm::ivec3 start, glm::ivec3 size);
    // Snake from corner `type` (0 low x low z, 1 high x low z, 2 low x high z, 3 high x high z),
    // sweeping rows of constant x when followByX, else rows of constant z.
    static std::vector<int> Snake(glm::ivec3 start, glm::ivec3 size, int type, bool followByX);
    // Snake from a random corner in a random direction.
    static std::vector<int> Snake(glm::ivec3 start, glm::ivec3 size, engine::Random& random);
    // The rectangle order a floor is built in: random snakes for "cake" and "pizza", a snake from
    // corner 1 to 3 for "pigeon", "helicopter" and "nyancat", the spiral for every other layout.
    // The snake's corner is drawn from the floor's look, so a floor rebuilt from its history entry
    // is built (and, part-built, shown) in the same order.
    static std::vector<int> ForFloor(const FloorSettings& look, glm::ivec3 start, glm::ivec3 size);

    // The blocks of `cur` in build order on top of `prev` (null for none): the carried ceiling of
    // prev, cur's floor tiles from the middle outwards, stairs, outer walls, inner walls, doors,
    // furniture and bonus objects, with the order flags set. Merges prev's ceiling with cur's floor.
    // Throws std::logic_error when cur was not placed fully (it has no rectangle order).
    static std::vector<BlockInfo> Assemble(FloorType& cur, FloorType* prev);
};

}  // namespace game
