/*
 * Checks the order in which the blocks of a floor are put up. Spiral and Snake turn a rectangle
 * into a list of cells, and ForFloor picks one of these orders from the settings of the floor.
 * Assemble then walks such a list phase by phase, from tiles and stairs through outer walls and
 * doors to furniture, and flags the blocks that open or close a phase. A floor built on another
 * one starts with the ceiling of the floor below.
 */
#include "game/construction/BuildOrder.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/FloorType.h"
#include "tests/game/construction/ConstructionFixture.h"

namespace game {
namespace {

using Codes = std::vector<int>;

TEST(BuildOrderTest, SpiralRunsInwardFromTheLowCorner) {
    // A cell is coded as x * 100 + z, so 102 is x 1 and z 2. The walk goes along z first, then
    // around the edge, and ends at the middle cell 101.
    EXPECT_EQ(BuildOrder::Spiral({0, 0, 0}, {3, 1, 3}), (Codes{0, 1, 2, 102, 202, 201, 200, 100, 101}));
    EXPECT_EQ(BuildOrder::Spiral({2, 0, 5}, {1, 1, 4}), (Codes{205, 206, 207, 208}));
    // A rectangle without width has no cells and gives an empty order.
    EXPECT_EQ(BuildOrder::Spiral({4, 0, 4}, {0, 1, 3}), Codes{});
}

TEST(BuildOrderTest, SnakeStartsAtItsCornerAndSweepsBack) {
    // From corner 0 the rows run along z, and the second row comes back: 0, 1, 2, then 102, 101,
    // 100.
    EXPECT_EQ(BuildOrder::Snake({0, 0, 0}, {2, 1, 3}, 0, true), (Codes{0, 1, 2, 102, 101, 100}));
    // Corner 3 is the high end of both axes, cell 606, and with false the rows run along x.
    EXPECT_EQ(BuildOrder::Snake({5, 0, 5}, {2, 1, 2}, 3, false), (Codes{606, 506, 505, 605}));
}

TEST(BuildOrderTest, ASnakeFloorIsBuiltInTheSameOrderWheneverItIsRebuilt) {
    glm::ivec3 start{3, 0, 4}, size{5, 1, 7};
    std::set<int> firstCells;
    for (const char* layout : {"cake", "pizza", "pigeon", "helicopter", "nyancat"}) {
        for (int dx = -3; dx <= 3; ++dx) {
            FloorSettings look(layout, "p", 90, true, false, dx, 1);
            std::vector<int> order = BuildOrder::ForFloor(look, start, size);
            // The settings are copied, so the order has to follow from their values alone. A draw
            // at random on each call would give the same floor another order when it is rebuilt.
            EXPECT_EQ(order, BuildOrder::ForFloor(FloorSettings(look), start, size)) << layout << dx;
            firstCells.insert(order.front());
        }
    }
    EXPECT_GT(firstCells.size(), 1u);  // the corner still differs between floors
    // The flat layout has no snake; its order is the plain spiral.
    EXPECT_EQ(BuildOrder::ForFloor(FloorSettings("flat", "p", 0, false, false, 0, 0), start, size),
              BuildOrder::Spiral(start, size));
}

TEST(BuildOrderTest, EveryRectangleOrderEmitsEachCellOnce) {
    glm::ivec3 start{3, 0, 4}, size{5, 1, 7};
    std::set<int> all;
    for (int x = 0; x < size.x; ++x) {
        for (int z = 0; z < size.z; ++z) all.insert((start.x + x) * 100 + start.z + z);
    }
    std::vector<Codes> orders = {BuildOrder::Spiral(start, size)};
    for (int corner = 0; corner < 4; ++corner) {
        orders.push_back(BuildOrder::Snake(start, size, corner, true));
        orders.push_back(BuildOrder::Snake(start, size, corner, false));
    }
    for (const char* layout : {"cake", "pigeon", "flat"}) {
        orders.push_back(BuildOrder::ForFloor(FloorSettings(layout, "p", 0, false, false, 0, 0), start, size));
    }
    for (const Codes& order : orders) {
        // Both checks are needed: the set alone would hide a cell that is listed twice, the size
        // alone a repeat that makes up for a missing cell. Here there are 5 x 7 = 35 cells.
        EXPECT_EQ(order.size(), all.size());
        EXPECT_EQ(std::set<int>(order.begin(), order.end()), all);
    }
}

// A tiny placed floor: two tiles, a stairs block, two wall columns, a door and furniture.
struct TinyFloor {
    std::shared_ptr<MeshBlock> kind = testing::PlainKind();
    FloorType floor{glm::ivec3(2, 3, 2)};

    explicit TinyFloor(const std::string& layout) {
        floor.settings = std::make_shared<FloorSettings>(layout, "p", 0, false, false, 0, 0);
        floor.spiral = BuildOrder::Spiral({10, 0, 10}, {2, 1, 2});  // 1010, 1011, 1111, 1110
        Tile(10, 10, "a");
        Tile(11, 11, "b");
        floor.stairs.Set(11, 1, 10, Named("stairs", 11, 1, 10));
        // The upper wall block is set first, while the assembled order lists the lower one first.
        // The height decides, not the order of insertion.
        for (int y : {1, 0}) floor.outerWalls.Set(10, y, 11, Named("wall", 10, y, 11));
        floor.outerWalls.Set(11, 0, 11, Named("wall", 11, 0, 11));
        floor.outerWallsSpiral = {1011, 1111};
        floor.doors.Set(10, 0, 10, Named("door", 10, 0, 10));
        floor.furniture.Set(11, 2, 11, Named("lamp", 11, 2, 11));
        floor.furniture.Set(11, 3, 11, Named("too high", 11, 3, 11));
        // The roof lies at level 2, the top one of three. It stays out of this floor's own order
        // and comes up only when another floor is built on top.
        floor.ceiling.Set(10, 10, Named("roof", 10, 2, 10));
        floor.ceiling.Set(11, 11, Named("roof", 11, 2, 11));
    }
    BlockInfo Named(const std::string& name, int x, int y, int z) { return testing::Block(kind, x, y, z, name); }
    void Tile(int x, int z, const std::string& name) {
        BlockInfo tile = Named(name, x, 0, z);
        // The tiles carry this flag before assembly, and Assemble adds its own flags to it, so the
        // tests either expect it in the result or mask it out.
        tile.mask = BlockOrderMask::FLOOR_OR_CEILING;
        floor.floor.Set(x, z, tile);
    }
};

std::vector<std::string> Names(const std::vector<BlockInfo>& order) {
    std::vector<std::string> names;
    // The position is part of the text, so one comparison covers both the sequence and the cells.
    for (const BlockInfo& block : order) names.push_back(block.name + "@" + std::to_string(block.parameters.x) + "," +
                                                          std::to_string(block.parameters.y) + "," +
                                                          std::to_string(block.parameters.z));
    return names;
}

TEST(BuildOrderTest, AssemblyRunsThroughThePhasesInOrder) {
    TinyFloor tiny("flat");
    std::vector<BlockInfo> order = BuildOrder::Assemble(tiny.floor, nullptr);
    // Tiles read the spiral backwards (middle first), walls follow the walk bottom-up, the rest the
    // spiral; the lamp at level 3 lies above the floor's three levels and is left out.
    EXPECT_EQ(Names(order), (std::vector<std::string>{"b@11,0,11", "a@10,0,10", "stairs@11,1,10", "wall@10,0,11",
                                                      "wall@10,1,11", "wall@11,0,11", "door@10,0,10",
                                                      "lamp@11,2,11"}));
    // The masks are compared as a whole, so a flag too many fails as well. The first tile also
    // opens the floor phase, and with two tiles the second one closes it.
    EXPECT_EQ(order[0].mask, BlockOrderMask::FLOOR_OR_CEILING | BlockOrderMask::FIRST | BlockOrderMask::FIRST_OF_THE_FLOOR);
    EXPECT_EQ(order[1].mask, BlockOrderMask::FLOOR_OR_CEILING | BlockOrderMask::LAST_OF_THE_FLOOR);
    EXPECT_EQ(order[3].mask, BlockOrderMask::FIRST_OF_THE_OUTER_WALLS);
    EXPECT_EQ(order.back().mask, BlockOrderMask::LAST);
}

TEST(BuildOrderTest, FirstBlockFlagsDependOnTheFloorBelowAndTheGroundLayout) {
    struct Case {
        const char* layout;
        bool withFloorBelow;
        int firstMask;
    } cases[] = {
        {"hall", false, BlockOrderMask::FIRST},
        {"flat", false, BlockOrderMask::FIRST | BlockOrderMask::FIRST_OF_THE_FLOOR},
        {"flat", true, BlockOrderMask::FIRST},
    };
    for (const Case& c : cases) {
        TinyFloor below("flat"), tiny(c.layout);
        // With a floor below, its ceiling comes first, so the opening block gets only FIRST. The
        // hall layout gives the same result without any floor below.
        std::vector<BlockInfo> order = BuildOrder::Assemble(tiny.floor, c.withFloorBelow ? &below.floor : nullptr);
        EXPECT_EQ(order[0].mask & ~BlockOrderMask::FLOOR_OR_CEILING, c.firstMask) << c.layout << c.withFloorBelow;
    }
}

TEST(BuildOrderTest, TheFloorBelowsCeilingIsCarriedUpAsLevelZero) {
    TinyFloor below("flat"), tiny("flat");
    std::vector<BlockInfo> order = BuildOrder::Assemble(tiny.floor, &below.floor);
    // Both ceiling cells hold a tile of the floor above, which replaces the roof and leaves the
    // floor above without tiles of its own: the carried blocks are the whole floor phase.
    ASSERT_GE(order.size(), 2u);
    // The carried tiles follow the spiral forwards, a before b, whereas a floor's own tiles are
    // laid from the middle outwards.
    EXPECT_EQ(Names({order[0], order[1]}), (std::vector<std::string>{"a@10,0,10", "b@11,0,11"}));
    for (int i : {0, 1}) EXPECT_EQ(order[i].offset, 2);  // the floor below's height - 1
    // The first carried block has FIRST, so the start of the floor phase falls on the second,
    // which here is the last one too and bears both flags.
    EXPECT_TRUE(order[1].mask & BlockOrderMask::FIRST_OF_THE_FLOOR);
    EXPECT_TRUE(order[1].mask & BlockOrderMask::LAST_OF_THE_FLOOR);
    EXPECT_EQ(order[2].name, "stairs");
}

TEST(BuildOrderTest, AFloorWithoutItsOrderIsRefused) {
    // Neither settings nor a spiral is set, and Assemble has to throw instead of returning an
    // empty list that would look like a finished floor.
    FloorType floor(glm::ivec3(2, 2, 2));
    EXPECT_THROW(BuildOrder::Assemble(floor, nullptr), std::logic_error);
}

}  // namespace
}  // namespace game
