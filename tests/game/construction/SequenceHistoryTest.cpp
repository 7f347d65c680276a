#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "game/construction/Sequence.h"
#include "tests/game/construction/SequenceFixture.h"

namespace game {
namespace {

using testing::SequenceFixture;
using testing::VisibleCells;

// The window as text: every filled cell and every inner mask, with the row
// bookkeeping.
std::vector<std::string> Snapshot(const Sequence& sequence) {
    std::vector<std::string> lines;
    for (int x = 0; x < BuildWindow::WIDTH; ++x) {
        for (int row = 0; row < BuildWindow::ROWS; ++row) {
            for (int z = 0; z < BuildWindow::DEPTH; ++z) {
                const BlockInfo& cell = sequence.window.Cell(x, row, z);
                if (!cell.HasBlock()) continue;
                lines.push_back(std::to_string(x) + "," + std::to_string(row) + "," + std::to_string(z) + " " + cell.name +
                                " d" + std::to_string(cell.parameters.d));
            }
        }
    }
    for (int row = 0; row < BuildWindow::ROWS; ++row) {
        for (int z = 0; z < BuildWindow::DEPTH; ++z) {
            if (sequence.window.Inner(row, z)) {
                lines.push_back("inner " + std::to_string(row) + "," + std::to_string(z) + " " +
                                std::to_string(sequence.window.Inner(row, z)));
            }
        }
    }
    lines.push_back("offset " + std::to_string(sequence.offset) + " rows queued " +
                    std::to_string(sequence.levelsHeights.size()) + " index " + std::to_string(sequence.index));
    return lines;
}

// Lines of one snapshot missing from the other, for a readable failure.
std::string Difference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    std::string text;
    for (const std::string& line : expected) {
        if (std::find(actual.begin(), actual.end(), line) == actual.end()) text += "\n  missing " + line;
    }
    for (const std::string& line : actual) {
        if (std::find(expected.begin(), expected.end(), line) == expected.end()) text += "\n  extra " + line;
    }
    return text;
}

// Builds `floors` floors after the ground floor and stops `blocksIntoNewest` blocks into the newest
// (all of them when negative).
void Build(SequenceFixture& f, int floors, int blocksIntoNewest) {
    f.StartLocation();
    for (int i = 0; i < floors; ++i) f.Queue("flat");
    for (int built = 0; built < floors; ++built) {
        f.EmitUntil([](const BlockInfo& b) { return (b.mask & BlockOrderMask::LAST) != 0; });
    }
    if (blocksIntoNewest < 0) f.EmitAll();
    for (int i = 0; i < blocksIntoNewest; ++i) f.Emit();
}

// A saved location drawn again comes out as it was built: the same window, marks and position.
// While the newest floor has not closed the ceiling below it, row 0 still shows the top row of the
// floor under that one, which the redraw places in full as it was built.
TEST(SequenceHistoryTest, ARedrawReproducesTheLiveWindow) {
    struct Case {
        int floors;
        int blocksIntoNewest;  // the box's carried ceiling is 16 blocks
    } cases[] = {{3, 30}, {1, 20}, {4, 17}, {2, 0}, {3, 10}, {4, 1}};
    for (const Case& c : cases) {
        SequenceFixture f;
        Build(f, c.floors, c.blocksIntoNewest);
        std::vector<std::string> built = Snapshot(f.sequence);
        auto history = f.sequence.floorsHistory;
        int position = f.sequence.index;

        f.sequence.Clear();
        f.map.Reset();
        f.levels.levelsCount = 0;
        f.sequence.DrawHistory(history, position);
        std::string name = std::to_string(c.floors) + " floors, " + std::to_string(c.blocksIntoNewest) + " blocks";
        std::vector<std::string> drawn = Snapshot(f.sequence);
        EXPECT_EQ(drawn, built) << name << Difference(built, drawn);
        EXPECT_EQ(f.levels.levelsCount, c.floors + (c.blocksIntoNewest > 0 ? 1 : 0)) << name;
        EXPECT_EQ(f.sequence.floorsHistory.size(), history.size()) << name;
        EXPECT_EQ(f.sequence.GetSequenceLength(true), f.sequence.GetSequenceLength() - position) << name;
    }
}

// A floor with a stairwell: 6 x 6 tiles (the ring of them of a kind with a wall id), an outer wall ring on
// levels 1 to 3, a ceiling on level 3 over the inside but for the stairwell, and two steps in the
// stairwell climbing towards it.
Floor Stairwell() {
    using G = testing::GeneratorFixture;
    Floor floor;
    floor.size = {6, 4, 6};
    floor.walls = {G::SOFA};
    for (int x = 0; x < 6; ++x) {
        for (int z = 0; z < 6; ++z) {
            bool ring = x == 0 || z == 0 || x == 5 || z == 5;
            floor.layout.floor.push_back(G::Cell(ring ? G::SOFA : G::TILE, x, 0, z));
            if (ring) {
                for (int y = 1; y < 4; ++y) floor.layout.outerWalls.push_back(G::Cell(G::WALL, x, y, z));
            } else if (!(x == 1 && (z == 1 || z == 2))) {
                floor.layout.ceiling.push_back(G::Cell(G::TILE, x, 3, z));
            }
        }
    }
    floor.layout.stairs = {G::Cell(G::CHEST, 1, -2, 1), G::Cell(G::CHEST, 1, -1, 2)};
    floor.layout.furniture = {G::Cell(G::NPC, 3, 1, 3)};
    return floor;
}

// What a player sees of a reloaded building with stairwells is what was built: the window, the
// stairs mesh of the last floor closed (still the one under the floor below the newest while the
// newest has not closed its ceiling) and every finished floor baked on the way, cell by cell,
// except what lies inside a floor, where the redraw must still keep no character place. The newest floor is stopped before, in and after the
// ceiling it carries up (14 blocks), in its walls and at its end, after its character place, after
// floors placed in bulk (time away, instant floors) on top of built ones, and above more floors
// than a redraw draws.
TEST(SequenceHistoryTest, ABuildingWithStairwellsIsRedrawnAsItWasBuilt) {
    struct Case {
        int floors;
        int blocksIntoNewest;  // -1: the whole stream
        int offset;            // the window row of the newest floor's level 0 once it stops
        bool generatorReset = true;  // a location load resets the generator; a redraw must not rely on it
        int bulkFloors = 0;          // then finished at once, with this many floors more
    } cases[] = {{3, 0, 4},  {4, 8, 4},         {4, 30, 1},          {5, 70, 1},
                 {3, -1, 1}, {4, 30, 1, false}, {2, 20, 1, true, 3}, {44, 30, 1}};
    for (const Case& c : cases) {
        SequenceFixture f;
        f.AddLayout("hall", Stairwell());
        f.AddLayout("flat", Stairwell());
        f.world.window = &f.sequence.window;
        Build(f, c.floors, c.blocksIntoNewest);
        // Each floor supplied is counted by the caller, as the instant floors do.
        int supplied = 0;
        Sequence::BulkCallbacks bulk;
        bulk.getNext = [&f, &supplied] {
            f.levels.PlusLevel();
            return testing::GeneratorFixture::Look("flat", 90 * (supplied++ % 3), true);
        };
        if (c.bulkFloors > 0) f.sequence.DrawFloorsCount(c.bulkFloors, bulk);
        std::vector<std::string> built = VisibleCells(f.sequence.window, 0, BuildWindow::ROWS);
        std::map<int, std::vector<std::string>> bakedLive = f.world.baked;
        std::vector<std::string> stairsLive = f.world.stairs.Seen();
        auto history = f.sequence.floorsHistory;
        int position = f.sequence.index;

        f.sequence.Clear();
        if (c.generatorReset) f.map.Reset();
        f.levels.levelsCount = 0;
        f.world.baked.clear();
        f.world.stairs.Clear();
        f.sequence.DrawHistory(history, position);
        std::string name = std::to_string(c.floors) + " floors, " + std::to_string(c.blocksIntoNewest) + " blocks" +
                           (c.generatorReset ? "" : ", no reset") + ", " + std::to_string(c.bulkFloors) + " in bulk";
        std::vector<std::string> drawn = VisibleCells(f.sequence.window, 0, BuildWindow::ROWS);
        EXPECT_TRUE(drawn == built) << name << Difference(built, drawn);
        for (int x = 0; x < BuildWindow::WIDTH; ++x) {
            for (int row = 0; row < BuildWindow::ROWS; ++row) {
                for (int z = 0; z < BuildWindow::DEPTH; ++z) {
                    EXPECT_NE(f.sequence.window.Cell(x, row, z).name, "npc") << name << " at " << x << "," << row << "," << z;
                }
            }
        }
        EXPECT_FALSE(stairsLive.empty()) << name;
        std::vector<std::string> stairsDrawn = f.world.stairs.Seen();
        EXPECT_TRUE(stairsDrawn == stairsLive) << name << ", stairs mesh" << Difference(stairsLive, stairsDrawn);
        EXPECT_EQ(f.sequence.offset, c.offset) << name;
        EXPECT_EQ(f.sequence.floorsHistory.size(), static_cast<size_t>(c.floors + c.bulkFloors + 1)) << name;
        // Every older floor drawn is baked, but for the oldest of 42 when older ones were only
        // counted; the floor below the newest is baked once the newest closes it.
        int entries = c.floors + c.bulkFloors + 1;
        int bakes = (entries <= 42 ? entries - 2 : 39) + (c.offset == 1 ? 1 : 0);
        ASSERT_EQ(f.world.baked.size(), static_cast<size_t>(bakes)) << name;
        for (const auto& [level, cells] : f.world.baked) {
            EXPECT_TRUE(cells == bakedLive[level]) << name << ", level " << level << Difference(bakedLive[level], cells);
        }
    }
}

TEST(SequenceHistoryTest, ASnapshotForTheSaveDoesNotChangeWithTheBuilding) {
    SequenceFixture f;
    Build(f, 1, 5);
    Sequence::HistorySnapshot snapshot = f.sequence.SnapshotHistory();
    ASSERT_EQ(snapshot.floors.size(), 2u);
    EXPECT_EQ(snapshot.index, 5);
    FloorSettings saved = snapshot.floors[1];
    f.sequence.floorsHistory[1]->deltaX += 3;
    f.Emit();
    EXPECT_EQ(snapshot.floors[1], saved);
    EXPECT_EQ(snapshot.index, 5);
}

TEST(SequenceHistoryTest, OnlyTheLastFortyTwoFloorsAreDrawn) {
    SequenceFixture f;
    std::vector<std::shared_ptr<FloorSettings>> history;
    for (int i = 0; i < 45; ++i) history.push_back(testing::GeneratorFixture::Look(i == 0 ? "hall" : "flat"));
    f.sequence.DrawHistory(history, 0);
    // Three floors only counted, 42 drawn of which the newest, with no block handed out, is not.
    EXPECT_EQ(f.levels.levelsCount, 44);
    // The oldest drawn floor is only a base; the next 39 are baked; the second-to-last waits for
    // the newest floor's closing block.
    EXPECT_EQ(f.world.Count("bake "), 39u);
    EXPECT_EQ(f.sequence.index, 0);
    EXPECT_EQ(f.levels.drawn, std::to_string(f.sequence.GetSequenceLength()) + " 0 0");
}

}  // namespace
}  // namespace game
