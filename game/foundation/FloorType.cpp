/*
 * Resets a floor record for its next use, joins its ceiling to the floor above and gathers its
 * blocks into one list. The merge changes both records, so a block list taken before it does not
 * show the result.
 */
#include "game/foundation/FloorType.h"

namespace game {

FloorType::FloorType(glm::ivec3 newSize) {
    Clear(newSize);
}

void FloorType::Clear(glm::ivec3 newSize) {
    size = newSize;
    // Integer division rounds down, so a size of 9 by 6 gives the centre (4, 0, 3).
    center = glm::ivec3(size.x / 2, 0, size.z / 2);
    for (Dict* map : {&stairs, &furniture, &innerWalls, &doors, &outerWalls, &floor, &ceiling}) map->Clear();
    floorMap = {};
    stairsBlocks.clear();
    wallsCount = 0;
}

Dict& FloorType::SavedFloor() {
    if (!savedFloor_) savedFloor_ = std::make_unique<Dict>();
    return *savedFloor_;
}

namespace {
bool HoldsId(const std::optional<std::unordered_set<int>>& walls, int id) {
    return walls && walls->count(id) != 0;
}
}  // namespace

void FloorType::CombineCeilWithNextFloor(FloorType& next) {
    for (int x = 0; x < GRID; ++x) {
        for (int z = 0; z < GRID; ++z) {
            // Copies: the steps below change the maps these were read from.
            const BlockInfo upper = next.floor.Get(x, z);
            const BlockInfo ceil = ceiling.Get(x, z);
            const BlockInfo topWall = outerWalls.Get(x, size.y - 1, z);
            // A floor tile counts as a wall when its id is in the upper floor's wall set; an unset
            // set holds no ids.
            bool upperIsWall = upper.HasBlock() && HoldsId(next.walls, upper.parameters.id);
            if (upperIsWall && topWall.HasBlock()) next.floor.Remove(x, z);
            if (!ceil.HasBlock()) continue;
            if (upper.HasBlock()) {
                if (!upperIsWall) {
                    BlockInfo carried = upper;
                    // The upper tile replaces the ceiling block but takes over its height, so it
                    // lies in this floor's coordinates.
                    carried.parameters.y = ceil.parameters.y;
                    ceiling.Set(x, z, carried);
                }
                next.floor.Remove(x, z);
            } else if (next.stairsBlocks.count(x * 100 + z) != 0) {
                // No tile above and stairs there: the ceiling opens. Cell (12, 7) has code 1207.
                ceiling.Remove(x, z);
            }
        }
    }
}

std::vector<BlockInfo> FloorType::Blocks() const {
    std::vector<BlockInfo> all;
    for (const Dict* map : {&floor, &stairs, &outerWalls, &innerWalls, &doors, &furniture}) {
        map->ForEach([&all](int, const BlockInfo& block) { all.push_back(block); });
    }
    return all;
}

}  // namespace game
