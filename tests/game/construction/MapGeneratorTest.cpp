/*
 * Checks how the generator turns a layout and its settings into a placed floor. Most tests
 * register a layout in a GeneratorFixture, place it with PrepareNextLevelSyncNotFast and look at
 * the cells, counts and masks of the result. The settings are output as well as input: the chosen
 * offset and angle are written back into them, and tests read them there. The last test uses the
 * fast placement, which also marks rows in the sequence's window and leaves out blocks that would
 * be hidden.
 */
#include "game/construction/MapGenerator.h"

#include <set>

#include <gtest/gtest.h>

#include "game/foundation/BlockOrderMask.h"
#include "tests/game/construction/GeneratorFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using testing::GeneratorFixture;

// Every placed block of a floor as "name@x,y,z d xs zs", independent of map order.
std::multiset<std::string> Cells(const FloorType& floor) {
    // A multiset keeps duplicates, so a block placed twice makes the comparison fail.
    std::multiset<std::string> cells;
    for (const BlockInfo& block : floor.Blocks()) {
        const BlockType& at = block.parameters;
        cells.insert(block.name + "@" + std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z) +
                     " " + std::to_string(at.d) + " " + std::to_string(at.xs) + " " + std::to_string(at.zs));
    }
    floor.ceiling.ForEach([&](int, const BlockInfo& block) {
        cells.insert("ceiling@" + std::to_string(block.parameters.x) + "," + std::to_string(block.parameters.z));
    });
    return cells;
}

struct PlacedCorner {
    glm::ivec2 sofa, tile;
};

// A position left at (-1, -1) means that the marker was not found. Every name other than "sofa"
// counts as the tile, so this suits layouts with just these two pieces of furniture.
PlacedCorner FindMarkers(const FloorType& floor) {
    PlacedCorner found{{-1, -1}, {-1, -1}};
    floor.furniture.ForEach([&](int, const BlockInfo& block) {
        glm::ivec2 at{block.parameters.x, block.parameters.z};
        (block.name == "sofa" ? found.sofa : found.tile) = at;
    });
    return found;
}

// A 3 x 2 layout with a sofa at its low corner and a tile at its far corner, turned and mirrored
// about the pivot (14, 14): the table gives where each lands and the low corner of the rectangle.
TEST(MapGeneratorTest, RotationsAndMirrorsPlaceAnAsymmetricLayout) {
    GeneratorFixture f;
    Floor layout;
    // Both sides differ and the markers sit in opposite corners, so no two of the four turns look
    // alike. Without a turn, half the size (1, 1) is taken off and the pivot added: the tile at
    // (2, 1) lands on (15, 14).
    layout.size = {3, 1, 2};
    layout.layout.furniture = {GeneratorFixture::Cell(GeneratorFixture::SOFA, 0, 0, 0),
                               GeneratorFixture::Cell(GeneratorFixture::TILE, 2, 0, 1)};
    f.AddLayout("flat", layout);
    // A turn by 90 takes an offset (dx, dz) from the pivot to (dz, -dx), and mirroring comes after
    // it. In the last case the sofa's (-1, -1) turns to (-1, 1), then flipX negates z and gives
    // (-1, -1), which is cell (13, 13). The flip is recorded in xs there and not in zs, because
    // the block itself is turned by 90.
    struct Case {
        int deg;
        bool flipX, flipZ;
        glm::ivec2 sofa, tile, low;
        int d, xs, zs;  // of the sofa
    } cases[] = {
        {0, false, false, {13, 13}, {15, 14}, {13, 13}, 0, 0, 0},
        {90, false, false, {13, 15}, {14, 13}, {13, 13}, 90, 0, 0},
        {180, false, false, {15, 15}, {13, 14}, {13, 14}, 180, 0, 0},
        {270, false, false, {15, 13}, {14, 15}, {14, 13}, 270, 0, 0},
        {0, true, false, {13, 15}, {15, 14}, {13, 14}, 0, 0, -1},
        {0, false, true, {15, 13}, {13, 14}, {13, 13}, 0, -1, 0},
        {0, true, true, {15, 15}, {13, 14}, {13, 14}, 0, -1, -1},
        {90, true, false, {13, 13}, {14, 15}, {13, 13}, 90, -1, 0},
    };
    for (const Case& c : cases) {
        auto floor = f.map.PrepareNextLevelSyncNotFast(nullptr, GeneratorFixture::Look("flat", c.deg, c.flipX, c.flipZ));
        std::string name = std::to_string(c.deg) + (c.flipX ? " flipX" : "") + (c.flipZ ? " flipZ" : "");
        PlacedCorner at = FindMarkers(*floor);
        EXPECT_EQ(at.sofa, c.sofa) << name;
        EXPECT_EQ(at.tile, c.tile) << name;
        ASSERT_TRUE(floor->spiral) << name;
        // Columns are coded as x * 100 + z, so the low corner (13, 14) reads 1314.
        EXPECT_EQ(floor->spiral->front(), c.low.x * 100 + c.low.y) << name;
        const BlockType& sofa = floor->furniture.Get(c.sofa.x, 0, c.sofa.y).parameters;
        EXPECT_EQ(sofa.d, c.d) << name;
        EXPECT_EQ(sofa.xs, c.xs) << name;
        EXPECT_EQ(sofa.zs, c.zs) << name;
    }
}

// The history rests on this: a floor placed again from its written-back settings comes out the same.
TEST(MapGeneratorTest, PlacingAgainFromWrittenBackSettingsGivesTheSameCells) {
    GeneratorFixture f;
    // The sizes cover odd and even sides, a layout that fills the grid and one with two levels,
    // since halving and the room for an offset differ between them.
    for (glm::ivec3 size : {glm::ivec3(3, 1, 2), glm::ivec3(30, 1, 30), glm::ivec3(20, 2, 7), glm::ivec3(7, 1, 12)}) {
        Floor layout = GeneratorFixture::Slab(size);
        layout.layout.ceiling = {GeneratorFixture::Cell(GeneratorFixture::TILE, 0, 1, 0)};
        f.AddLayout("flat", layout);
        for (int deg : {0, 90, 180, 270}) {
            // Bit 0 of flips is flipX and bit 1 is flipZ, so the four values give all
            // combinations.
            for (int flips = 0; flips < 4; ++flips) {
                auto look = GeneratorFixture::Look("flat", deg, flips & 1, flips & 2, true);
                auto first = f.map.PrepareNextLevelSyncNotFast(nullptr, look);
                std::string name = std::to_string(size.x) + "x" + std::to_string(size.z) + " " + std::to_string(deg) +
                                   " flips " + std::to_string(flips);
                EXPECT_FALSE(look->isRandDelta) << name;
                // The copy has to be made after the first placement, when the drawn offset is in
                // the settings and the random flag is cleared. A copy made earlier would draw
                // again.
                auto again = f.map.PrepareNextLevelSyncNotFast(nullptr, std::make_shared<FloorSettings>(*look));
                EXPECT_EQ(Cells(*first), Cells(*again)) << name;
                // Guards against both placements being wrong in the same way: cells that fell on
                // each other or were lost would lower the count.
                EXPECT_EQ(first->floor.Count(), static_cast<size_t>(size.x * size.z)) << name;
            }
        }
    }
}

TEST(MapGeneratorTest, AFullGridLayoutIsPushedInsideTheLowEdge) {
    GeneratorFixture f;
    f.AddLayout("flat", GeneratorFixture::Slab({30, 1, 30}));
    auto look = GeneratorFixture::Look("flat", 0, false, false, true);
    auto floor = f.map.PrepareNextLevelSyncNotFast(nullptr, look);
    // Half of 30 is 15 and the pivot is 14, so cell 0 would land on -1. The offset of 1 moves the
    // layout to 0..29.
    EXPECT_EQ(look->deltaX, 1);
    EXPECT_EQ(look->deltaZ, 1);
    EXPECT_EQ(floor->spiral->front(), 0);
    EXPECT_TRUE(floor->floor.Get(0, 0).HasBlock());
    EXPECT_TRUE(floor->floor.Get(29, 29).HasBlock());
}

TEST(MapGeneratorTest, RandomOffsetsStayWithinTheRoomTheLayoutLeaves) {
    GeneratorFixture f;
    f.AddLayout("flat", GeneratorFixture::Slab({20, 1, 30}));
    std::set<int> drawnX, drawnZ;
    // Six values are possible in x, so 200 draws practically surely meet each one. The seed is
    // fixed, so the result does not vary between runs.
    for (int i = 0; i < 200; ++i) {
        auto look = GeneratorFixture::Look("flat", 0, false, false, true);
        f.map.PrepareNextLevelSyncNotFast(nullptr, look);
        drawnX.insert(look->deltaX);
        drawnZ.insert(look->deltaZ);
    }
    // Without an offset the 20 cells take 4..23 in x. The extremes -3 and 2 move them to 1..20 and
    // 6..25, both inside the grid.
    EXPECT_EQ(drawnX, (std::set<int>{-3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(drawnZ, (std::set<int>{1}));  // no room: 0 drawn, then pushed inside the low edge
}

// The second stair has y -1, one level below the first, so that tests can see levels counted
// separately.
Floor WithStairs() {
    Floor layout = GeneratorFixture::Slab({10, 3, 10});
    layout.layout.stairs = {GeneratorFixture::Cell(GeneratorFixture::TILE, 2, 0, 2),
                            GeneratorFixture::Cell(GeneratorFixture::TILE, 3, -1, 4)};
    return layout;
}

TEST(MapGeneratorTest, AnOffsetWhoseStairsMissTheFloorBelowTurnsTheFloor) {
    struct Case {
        const char* name;
        bool withStairs;
        bool floorBelowEverywhere;
        int deg;
        int expectedDeg;
    } cases[] = {
        {"no stairs takes the first draw", false, false, 90, 90},
        {"stairs over the floor below", true, true, 90, 90},
        {"stairs over nothing: three turns back", true, false, 90, 180},
        {"from 0", true, false, 0, 90},
    };
    for (const Case& c : cases) {
        GeneratorFixture f;
        f.AddLayout("flat", c.withStairs ? WithStairs() : GeneratorFixture::Slab({10, 3, 10}));
        if (c.floorBelowEverywhere) {
            // Marks the whole row at the sequence's offset before placing, so stairs find a floor
            // below wherever the offset puts them.
            for (int x = 0; x < 30; ++x) {
                for (int z = 0; z < 30; ++z) f.sequence.window.MarkInner(x, f.sequence.offset, z);
            }
        }
        // Repeats the fixture's seed to learn the first two draws in advance. The generator must
        // draw x before z, and nothing may draw before it, or the expected offsets no longer
        // match.
        engine::Random firstDraws(12345);
        int firstX = firstDraws.Range(-5, 5), firstZ = firstDraws.Range(-5, 5);
        auto look = GeneratorFixture::Look("flat", c.deg, false, false, true);
        f.map.PrepareNextLevelSyncNotFast(nullptr, look);
        EXPECT_EQ(look->deg, c.expectedDeg) << c.name;
        // Offsets are compared just where the angle was kept, since a turned floor need not use
        // the first draws. Three quarter turns back from 90 is -180, which is 180.
        if (c.deg == c.expectedDeg) {
            EXPECT_EQ(look->deltaX, firstX) << c.name;
            EXPECT_EQ(look->deltaZ, firstZ) << c.name;
        }
    }
}

TEST(MapGeneratorTest, CategoriesGetTheirMasksAndTheFloorItsCounts) {
    GeneratorFixture f;
    Floor layout = WithStairs();
    layout.layout.furniture = {GeneratorFixture::Cell(GeneratorFixture::NPC, 5, 0, 5),
                               GeneratorFixture::Cell(GeneratorFixture::NPC, 6, 0, 5),
                               GeneratorFixture::Cell(GeneratorFixture::CHEST, 7, 0, 5),
                               GeneratorFixture::Cell(GeneratorFixture::UNKNOWN, 8, 0, 5)};
    // Two walls share one column and the third stands in the opposite corner, so wallsCount counts
    // blocks, not columns, and the walk has a gap it cannot cross.
    layout.layout.outerWalls = {GeneratorFixture::Cell(GeneratorFixture::WALL, 0, 0, 0),
                                GeneratorFixture::Cell(GeneratorFixture::WALL, 0, 1, 0),
                                GeneratorFixture::Cell(GeneratorFixture::WALL, 9, 0, 9)};
    layout.layout.ceiling = {GeneratorFixture::Cell(GeneratorFixture::TILE, 1, 2, 1)};
    f.AddLayout("flat", layout);
    auto floor = f.map.PrepareNextLevelSyncNotFast(nullptr, GeneratorFixture::Look("flat"));
    EXPECT_EQ(floor->npcCount, 2);
    EXPECT_EQ(floor->wallsCount, 3);
    EXPECT_EQ(floor->ceilCount, 1);
    EXPECT_EQ(floor->index, 0);  // "flat" is a layout of type 0
    EXPECT_EQ(f.chest->type, BlockModelType::CHEST);  // the shared kind itself
    // The unknown name falls back to the "error" kind.
    EXPECT_EQ(floor->furniture.Get(8 + 9, 0, 5 + 9).block, f.error);
    // Stairs count their level down from the floor's top level: y 0 -> 2, y -1 -> 1.
    EXPECT_TRUE(floor->stairs.Get(11, 2, 11).HasBlock());
    EXPECT_EQ(floor->stairs.Get(11, 2, 11).mask, BlockOrderMask::STAIRS);
    EXPECT_EQ(floor->stairs.Get(11, 2, 11).parameters.y, 2);  // the block stands on that level too
    EXPECT_EQ(floor->stairs.Get(12, 1, 13).parameters.y, 1);
    // The stairs land on (11, 11) and (12, 13). The origin is their low corner, and the two
    // extents are differences, 1 and 2, not numbers of cells.
    EXPECT_EQ(floor->stairsOrigin, glm::ivec2(11, 11));
    EXPECT_EQ(floor->stairsX, 1);
    EXPECT_EQ(floor->stairsZ, 2);
    EXPECT_EQ(floor->floor.Get(9, 9).mask, BlockOrderMask::FLOOR_OR_CEILING);
    EXPECT_EQ(floor->ceiling.Get(10, 10).mask, BlockOrderMask::FLOOR_OR_CEILING);
    // The wall walk starts at the wall nearest the far corner and cannot reach the far wall.
    EXPECT_EQ(floor->outerWallsSpiral, (std::vector<int>{1818}));
}

TEST(MapGeneratorTest, BonusObjectsAreNeverMirrored) {
    GeneratorFixture f;
    Floor layout = GeneratorFixture::Slab({4, 1, 4});
    layout.layout.bonus = {GeneratorFixture::Cell(GeneratorFixture::SOFA, 1, 0, 1, 90)};
    f.AddLayout("flat", layout);
    struct Case {
        bool flipX, flipZ;
        int d;
    } cases[] = {{false, false, 90}, {true, false, 270}, {false, true, 90}};
    // Furniture is mirrored through the signs of xs and zs, but a bonus object gets a changed
    // angle instead: flipX turns 90 into 270, while flipZ leaves 90.
    for (const Case& c : cases) {
        auto floor = f.map.PrepareNextLevelSyncNotFast(nullptr, GeneratorFixture::Look("flat", 0, c.flipX, c.flipZ));
        // Has to be an ASSERT, because front() on an empty vector is undefined.
        ASSERT_EQ(floor->bonus.size(), 1u);
        const BlockInfo& bonus = floor->bonus.front();
        EXPECT_EQ(bonus.parameters.d, c.d) << c.flipX << c.flipZ;
        EXPECT_GE(bonus.parameters.xs, 0);
        EXPECT_GE(bonus.parameters.zs, 0);
        EXPECT_EQ(bonus.mask, BlockOrderMask::BONUS);
    }
}

TEST(MapGeneratorTest, BadLayoutsAreRefusedWithTheirNameAndUnknownNamesFallBack) {
    GeneratorFixture f;
    Floor outside = GeneratorFixture::Slab({3, 1, 3});
    // x 40 lands on 40 - 1 + 14 = 53, far outside the 30 cells of the grid.
    outside.layout.furniture = {GeneratorFixture::Cell(GeneratorFixture::SOFA, 40, 0, 1)};
    f.AddLayout("flat", outside);
    try {
        f.map.PrepareNextLevelSyncNotFast(nullptr, GeneratorFixture::Look("flat"));
        // Reached when nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "a block outside the grid was placed";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("'flat'"), std::string::npos) << error.what();
    }
    Floor badId = GeneratorFixture::Slab({3, 1, 3});
    // 17 is past the end of the six palette names, so it is refused, unlike UNKNOWN, which is in
    // the list and falls back to the "error" kind.
    badId.layout.floor.front().id = 17;
    f.AddLayout("tower", badId);
    EXPECT_THROW(f.map.PrepareNextLevelSyncNotFast(nullptr, GeneratorFixture::Look("tower")), std::out_of_range);

    f.AddLayout("hall", GeneratorFixture::Slab({2, 1, 2}));
    // Must exist before the placements below, whose warnings it is to collect.
    tests::LogCapture log;
    auto floor = f.map.PrepareNextLevelSyncNotFast(nullptr, GeneratorFixture::Look("from an old save"));
    // Four tiles identify "hall" as the replacement, since the other two registered layouts would
    // throw.
    EXPECT_EQ(floor->floor.Count(), 4u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "from an old save"));
    // The layout name is valid this time, so the palette name alone has to fall back.
    auto look = GeneratorFixture::Look("hall");
    look->paletteName = "retired palette";
    EXPECT_EQ(f.map.PrepareNextLevelSyncNotFast(nullptr, look)->palette.paletteName, "p");
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "retired palette"));
}

TEST(MapGeneratorTest, TheFastPlacementLeavesOutOnlyWhatWillLieInsideTheFloor) {
    GeneratorFixture f;
    // Half of 3 is 1, so layout cell (x, z) lands on (x + 13, z + 13) in all the checks below.
    Floor layout = GeneratorFixture::Slab({3, 3, 3});
    layout.walls = {GeneratorFixture::WALL};
    layout.layout.ceiling = {GeneratorFixture::Cell(GeneratorFixture::TILE, 1, 2, 1)};
    layout.layout.outerWalls = {GeneratorFixture::Cell(GeneratorFixture::WALL, 1, 0, 1),
                                GeneratorFixture::Cell(GeneratorFixture::WALL, 1, 1, 1),
                                GeneratorFixture::Cell(GeneratorFixture::WALL, 0, 1, 0)};
    layout.layout.stairs = {GeneratorFixture::Cell(GeneratorFixture::TILE, 2, -1, 2)};
    layout.layout.bonus = {GeneratorFixture::Cell(GeneratorFixture::SOFA, 2, 0, 0)};
    f.AddLayout("flat", layout);
    auto floor = f.map.PrepareNextLevelSyncFast(GeneratorFixture::Look("flat"));
    EXPECT_EQ(f.map.cur, floor);
    // The ceiling cell (14, 14) is marked inner in rows 1 and 2 (offset 1, levels 0 and 1).
    EXPECT_TRUE(f.sequence.window.IsInner(14, 1, 14));
    EXPECT_TRUE(f.sequence.window.IsInner(14, 2, 14));
    // Row 3 is the ceiling's own level 2 at offset 1. It stays unmarked because the ceiling covers
    // what is beneath it and not itself.
    EXPECT_FALSE(f.sequence.window.IsInner(14, 3, 14));
    // A block is left out when the row it takes is marked: the tile and both walls of the ceiling
    // column go, the tile and the wall beside it stay.
    EXPECT_FALSE(floor->floor.Get(14, 14).HasBlock());
    EXPECT_TRUE(floor->floor.Get(13, 13).HasBlock());
    EXPECT_FALSE(floor->outerWalls.Get(14, 0, 14).HasBlock());
    EXPECT_FALSE(floor->outerWalls.Get(14, 1, 14).HasBlock());
    EXPECT_TRUE(floor->outerWalls.Get(13, 1, 13).HasBlock());
    // The stairs stay, counted down from the top level, with their column for the floor below's
    // ceiling; the wall ids are kept for the same merge.
    EXPECT_TRUE(floor->stairs.Get(15, 1, 15).HasBlock());
    // Uses the same column code as the spiral: 15 * 100 + 15.
    EXPECT_EQ(floor->stairsBlocks, std::unordered_set<int>{1515});
    EXPECT_EQ(floor->walls, std::unordered_set<int>{GeneratorFixture::WALL});
    ASSERT_EQ(floor->bonus.size(), 1u);
    // The entry stays in the list without a block, even though its column (15, 13) is not the
    // ceiling column.
    EXPECT_FALSE(floor->bonus.front().HasBlock());
    EXPECT_EQ(floor->ceilCount, 1);
}

}  // namespace
}  // namespace game
