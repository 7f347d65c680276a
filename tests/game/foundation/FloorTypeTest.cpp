/*
 * Checks how FloorType merges a lower floor's ceiling with the floor above, resets itself and
 * lists its blocks, and how FloorSettings turns into text. Tiles carry small ids, so a test can
 * tell from the id which block ended up in a cell.
 */
#include "game/foundation/FloorType.h"

#include <gtest/gtest.h>

#include "game/foundation/FloorSettings.h"

namespace game {
namespace {

// The x and z of the cell are not set here; the Set call that stores the tile decides its place.
BlockInfo Tile(int id, int y = 0) {
    BlockType cell;
    cell.id = id;
    cell.y = y;
    return BlockInfo(std::make_shared<MeshBlock>(), cell, "id" + std::to_string(id), false);
}

// A lower floor three levels high with a ceiling at level 2 and an upper floor whose wall ids are {9}.
struct TwoFloors {
    FloorType lower{{10, 3, 10}};
    FloorType upper{{10, 3, 10}};
    TwoFloors() { upper.walls = std::unordered_set<int>{9}; }
};

TEST(FloorTypeCombine, UpperTileReplacesCeilingUnlessItIsWall) {
    TwoFloors f;
    f.lower.ceiling.Set(1, 1, Tile(4, 2));
    f.upper.floor.Set(1, 1, Tile(5));
    f.lower.ceiling.Set(2, 2, Tile(4, 2));
    f.upper.floor.Set(2, 2, Tile(9));
    f.lower.CombineCeilWithNextFloor(f.upper);
    EXPECT_EQ(f.lower.ceiling.Get(1, 1).parameters.id, 5);
    EXPECT_EQ(f.lower.ceiling.Get(1, 1).parameters.y, 2) << "carried tile takes the ceiling's level";
    EXPECT_EQ(f.lower.ceiling.Get(2, 2).parameters.id, 4) << "a wall-id tile keeps the ceiling block";
    // The upper floor gives up its tile in both cases, even where the ceiling block was kept.
    EXPECT_FALSE(f.upper.floor.Get(1, 1).HasBlock());
    EXPECT_FALSE(f.upper.floor.Get(2, 2).HasBlock());
}

TEST(FloorTypeCombine, StairsOpenTheCeilingAndWallTilesOverTopWallsGo) {
    TwoFloors f;
    f.lower.ceiling.Set(3, 4, Tile(4, 2));
    f.lower.ceiling.Set(5, 5, Tile(4, 2));
    // Stair cells are keyed as x * 100 + z, here 304, unlike the Dict key of the same cell, 3 * 32
    // + 4 = 100.
    f.upper.stairsBlocks.insert(3 * 100 + 4);
    // Level 2 is the top level of a floor three high, so this wall lies directly under the upper
    // tile at (7, 7).
    f.lower.outerWalls.Set(7, 2, 7, Tile(1, 2));
    f.upper.floor.Set(7, 7, Tile(9));
    f.upper.floor.Set(8, 8, Tile(9));  // wall id but no top wall below
    f.lower.CombineCeilWithNextFloor(f.upper);
    EXPECT_FALSE(f.lower.ceiling.Get(3, 4).HasBlock());
    // No stairs and no upper tile at this cell, so its ceiling stays.
    EXPECT_TRUE(f.lower.ceiling.Get(5, 5).HasBlock());
    EXPECT_FALSE(f.upper.floor.Get(7, 7).HasBlock());
    EXPECT_TRUE(f.upper.floor.Get(8, 8).HasBlock());
}

TEST(FloorType, ClearResetsPerFloorState) {
    FloorType floor({10, 4, 7});
    // The centre is half the size in whole numbers, with y fixed at 0: 7 / 2 gives 3.
    EXPECT_EQ(floor.center, glm::ivec3(5, 0, 3));
    floor.wallsCount = 12;
    floor.outerWalls.Set(1, 1, 1, Tile(1));
    floor.floorMap[2][3] = 1;
    floor.npcCount = 2;
    floor.Clear({6, 3, 5});
    EXPECT_EQ(floor.wallsCount, 0);
    EXPECT_EQ(floor.outerWalls.Count(), 0u);
    EXPECT_EQ(floor.floorMap[2][3], 0);
    EXPECT_EQ(floor.center, glm::ivec3(3, 0, 2));
    EXPECT_EQ(floor.npcCount, 2) << "left for the generator to overwrite";
}

TEST(FloorType, BlocksEnumerateCategoriesInOrderWithoutCeilingOrBonus) {
    FloorType floor({10, 4, 10});
    // The blocks go in out of order, with ids numbered by the expected position. The result 1 to 6
    // therefore proves the order of the categories, and the absent 7 and 8 are the bonus and the
    // ceiling.
    floor.furniture.Set(0, 0, 0, Tile(6));
    floor.floor.Set(0, 0, Tile(1));
    floor.ceiling.Set(0, 0, Tile(8));
    floor.doors.Set(0, 0, 1, Tile(5));
    floor.stairs.Set(0, 0, 2, Tile(2));
    floor.innerWalls.Set(0, 0, 3, Tile(4));
    floor.outerWalls.Set(0, 0, 4, Tile(3));
    floor.bonus.push_back(Tile(7));
    std::vector<int> ids;
    for (const BlockInfo& block : floor.Blocks()) ids.push_back(block.parameters.id);
    EXPECT_EQ(ids, std::vector<int>({1, 2, 3, 4, 5, 6}));
}

TEST(FloorSettings, TextLeavesOutTheRandomFlag) {
    // The last argument is the random flag, which the expected text does not show.
    FloorSettings settings("hall", "brick_red", 90, true, false, 2, -1, true);
    EXPECT_EQ(
        settings.ToString(),
        "Floor: layout name: hall, palette name: brick_red, rotation: 90, flip by x: True, flip by z: False, "
        "delta for delta: 2:-1");
}

}  // namespace
}  // namespace game
