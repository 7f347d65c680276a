#include <numeric>

#include <gtest/gtest.h>

#include "game/construction/Sequence.h"
#include "tests/game/construction/SequenceFixture.h"

namespace game {
namespace {

using testing::GeneratorFixture;
using testing::SequenceFixture;

// A taller floor with a stairwell: 8 x 8 tiles, a wall ring on levels 1 to 4, stairs climbing from
// level 2 to the ceiling on level 5, and a ceiling over everything but the stairwell.
Floor Tower() {
    Floor tower = GeneratorFixture::Slab({8, 6, 8});
    for (int x = 0; x < 8; ++x) {
        for (int z = 0; z < 8; ++z) {
            bool stairwell = x == 3 && z >= 3 && z <= 6;
            if (!stairwell) tower.layout.ceiling.push_back(GeneratorFixture::Cell(GeneratorFixture::TILE, x, 5, z));
            if (x != 0 && z != 0 && x != 7 && z != 7) continue;
            for (int y = 1; y <= 4; ++y) tower.layout.outerWalls.push_back(GeneratorFixture::Cell(GeneratorFixture::WALL, x, y, z));
        }
    }
    for (int step = 0; step < 4; ++step) {
        tower.layout.stairs.push_back(GeneratorFixture::Cell(GeneratorFixture::TILE, 3, -step, 3 + step));
    }
    tower.layout.furniture.push_back(GeneratorFixture::Cell(GeneratorFixture::NPC, 5, 1, 5));
    return tower;
}

// Many floors of two heights built block by block: no block lands below the window, the row
// bookkeeping holds after every landing, every floor but the newest is baked exactly once, and the
// window never holds a block above the floor being built.
TEST(SequenceBuildingTest, RowBookkeepingHoldsThroughManyFloors) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SequenceFixture f;
        f.random.Seed(seed);
        f.AddLayout("tower", Tower());
        f.StartLocation();
        const int floors = 12;
        for (int i = 0; i < floors; ++i) f.Queue(i % 3 == 1 ? "flat" : "tower");
        int landed = 0;
        while (f.sequence.HasNext()) {
            BlockInfo block = f.Emit();
            ++landed;
            ASSERT_GE(block.offset + block.parameters.y, 0) << block.name << " seed " << seed;
            int queued = std::accumulate(f.sequence.levelsHeights.begin(), f.sequence.levelsHeights.end(), 0);
            ASSERT_EQ(f.sequence.offset, 1 + queued) << "seed " << seed << " block " << landed;
            ASSERT_LE(f.sequence.offset + f.map.cur->size.y, BuildWindow::ROWS) << "seed " << seed;
        }
        EXPECT_EQ(f.sequence.floorsHistory.size(), static_cast<size_t>(floors + 1)) << "seed " << seed;
        EXPECT_EQ(f.world.Count("bake "), static_cast<size_t>(floors)) << "seed " << seed;
        EXPECT_EQ(f.levels.lastBlocks, floors + 1) << "seed " << seed;
        for (int row = f.sequence.offset + f.map.cur->size.y; row < BuildWindow::ROWS; ++row) {
            for (int x = 0; x < 30; ++x) {
                for (int z = 0; z < 30; ++z) ASSERT_FALSE(f.sequence.window.Cell(x, row, z).HasBlock()) << row;
            }
        }
        // Every settings entry was written back: rebuilding it draws nothing new.
        for (const auto& look : f.sequence.floorsHistory) EXPECT_FALSE(look->isRandDelta);
    }
}

}  // namespace
}  // namespace game
