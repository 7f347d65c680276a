#include <algorithm>

#include <gtest/gtest.h>

#include "game/construction/Sequence.h"
#include "tests/game/construction/SequenceFixture.h"

namespace game {
namespace {

using testing::SequenceFixture;

// The window as text from a row up: every filled cell and every inner mask, with the row
// bookkeeping.
std::vector<std::string> Snapshot(const Sequence& sequence, int fromRow = 0) {
    std::vector<std::string> lines;
    for (int x = 0; x < BuildWindow::WIDTH; ++x) {
        for (int row = fromRow; row < BuildWindow::ROWS; ++row) {
            for (int z = 0; z < BuildWindow::DEPTH; ++z) {
                const BlockInfo& cell = sequence.window.Cell(x, row, z);
                if (!cell.HasBlock()) continue;
                lines.push_back(std::to_string(x) + "," + std::to_string(row) + "," + std::to_string(z) + " " + cell.name +
                                " d" + std::to_string(cell.parameters.d));
            }
        }
    }
    for (int row = fromRow; row < BuildWindow::ROWS; ++row) {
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

// Builds `floors` floors after the ground floor and stops `blocksIntoNewest` blocks into the newest.
void Build(SequenceFixture& f, int floors, int blocksIntoNewest) {
    f.StartLocation();
    for (int i = 0; i < floors; ++i) f.Queue("flat");
    for (int built = 0; built < floors; ++built) {
        f.EmitUntil([](const BlockInfo& b) { return (b.mask & BlockOrderMask::LAST) != 0; });
    }
    for (int i = 0; i < blocksIntoNewest; ++i) f.Emit();
}

// A saved location drawn again comes out as it was built: the same window, marks and position.
// While the newest floor has not closed the ceiling below it, row 0 still shows the top row of the
// floor under that one, which the redraw places the fast way: blocks its ceiling hides are left
// out there (and out of its bake), so only the rows above are compared in that state.
TEST(SequenceHistoryTest, ARedrawReproducesTheLiveWindow) {
    struct Case {
        int floors;
        int blocksIntoNewest;  // the box's carried ceiling is 16 blocks
        int fromRow;
    } cases[] = {{3, 30}, {1, 20}, {4, 17}, {2, 0, 1}, {3, 10, 1}, {4, 1, 1}};
    for (const Case& c : cases) {
        SequenceFixture f;
        Build(f, c.floors, c.blocksIntoNewest);
        std::vector<std::string> built = Snapshot(f.sequence, c.fromRow);
        auto history = f.sequence.floorsHistory;
        int position = f.sequence.index;

        f.sequence.Clear();
        f.map.Reset();
        f.levels.levelsCount = 0;
        f.sequence.DrawHistory(history, position);
        std::string name = std::to_string(c.floors) + " floors, " + std::to_string(c.blocksIntoNewest) + " blocks";
        std::vector<std::string> drawn = Snapshot(f.sequence, c.fromRow);
        EXPECT_EQ(drawn, built) << name << Difference(built, drawn);
        EXPECT_EQ(f.levels.levelsCount, c.floors + (c.blocksIntoNewest > 0 ? 1 : 0)) << name;
        EXPECT_EQ(f.sequence.floorsHistory.size(), history.size()) << name;
        EXPECT_EQ(f.sequence.GetSequenceLength(true), f.sequence.GetSequenceLength() - position) << name;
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
