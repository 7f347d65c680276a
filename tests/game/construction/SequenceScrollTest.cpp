#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/construction/Sequence.h"
#include "tests/game/construction/SequenceFixture.h"
#include "tests/support/BuildingLines.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using testing::SequenceFixture;

// Builds `floors` floors after the ground floor and stops `blocksIntoNewest` blocks into the newest.
void Build(SequenceFixture& f, int floors, int blocksIntoNewest) {
    f.StartLocation();
    for (int i = 0; i < floors; ++i) f.Queue("flat");
    for (int built = 0; built < floors; ++built) {
        f.EmitUntil([](const BlockInfo& b) { return (b.mask & BlockOrderMask::LAST) != 0; });
    }
    for (int i = 0; i < blocksIntoNewest; ++i) f.Emit();
}

// The scroll view's steps as scroll mode makes them: one floor down to history position `to`, one
// floor up within the history, and the return to the floor under construction at stream position
// `count`.
void Down(SequenceFixture& f, int to) {
    f.sequence.isInScroll = true;
    f.sequence.Draw(to >= 1 ? f.sequence.GetHistoryLevel(to - 1) : nullptr, f.sequence.GetHistoryLevel(to), false);
}
void Up(SequenceFixture& f, int to) {
    f.sequence.Draw(f.sequence.GetHistoryLevel(to - 1), f.sequence.GetHistoryLevel(to), true);
}
void Return(SequenceFixture& f, int to, int count) {
    f.sequence.isInScroll = false;
    f.sequence.Draw(f.sequence.GetHistoryLevel(to - 1), f.sequence.GetHistoryLevel(to), true, count, true);
    f.sequence.ResetScrolling();
}

// Every filled cell of the window with the row bookkeeping. Inner marks are left out: a scroll redraw
// zeroes them (they only spare the mesher faces no one sees), and the next floor's stream sets them.
std::vector<std::string> Cells(const Sequence& sequence) {
    std::vector<std::string> lines;
    for (int x = 0; x < BuildWindow::WIDTH; ++x) {
        for (int row = 0; row < BuildWindow::ROWS; ++row) {
            for (int z = 0; z < BuildWindow::DEPTH; ++z) {
                const BlockInfo& cell = sequence.window.Cell(x, row, z);
                if (cell.HasBlock()) lines.push_back(std::to_string(x) + "," + std::to_string(row) + "," + std::to_string(z) + " " + cell.name);
            }
        }
    }
    lines.push_back("offset " + std::to_string(sequence.offset) + " rows queued " +
                    std::to_string(sequence.levelsHeights.size()) + " index " + std::to_string(sequence.index));
    return lines;
}

int Inner(const Sequence& sequence) {
    int marked = 0;
    for (int row = 0; row < BuildWindow::ROWS; ++row) {
        for (int z = 0; z < BuildWindow::DEPTH; ++z) marked += sequence.window.Inner(row, z) != 0 ? 1 : 0;
    }
    return marked;
}

// Going down some floors and coming back step by step leaves the window, its marks, the stream
// position and the history as building left them, and building then goes on from there. The box
// floor's stream is 44 blocks: its 16 tiles closing the ceiling below, its 12 walls, its 16-block
// ceiling carried up. The newest floor is stopped in its tiles (the ceiling below still open, the
// window showing the floor below whole), its walls and its ceiling.
TEST(SequenceScrollTest, DownAndBackUpRestoresTheFloorUnderConstruction) {
    struct Case {
        int floors;
        int blocksIntoNewest;
        int stepsDown;
    } cases[] = {{3, 20, 1}, {3, 30, 2}, {4, 40, 3}, {2, 17, 2}, {3, 8, 1}, {3, 8, 2}};
    for (const Case& c : cases) {
        SequenceFixture f;
        Build(f, c.floors, c.blocksIntoNewest);
        const std::string name = std::to_string(c.floors) + " floors, " + std::to_string(c.blocksIntoNewest) +
                                 " blocks, " + std::to_string(c.stepsDown) + " down";
        const std::vector<std::string> built = Cells(f.sequence);
        const auto history = f.sequence.floorsHistory;
        const int top = static_cast<int>(history.size()) - 1;
        const int position = f.sequence.index;

        for (int step = 1; step <= c.stepsDown; ++step) Down(f, top - step);
        EXPECT_NE(Cells(f.sequence), built) << name;
        for (int floor = top - c.stepsDown + 1; floor < top; ++floor) Up(f, floor);
        Return(f, top, position);

        const std::vector<std::string> back = Cells(f.sequence);
        EXPECT_EQ(back, built) << name << tests::Difference(built, back);
        EXPECT_EQ(f.sequence.floorsHistory, history) << name;
        // Scroll mode is left and building goes on as in a twin that never scrolled: the rest of
        // the newest floor and one more floor come out the same, and the window ends the same.
        f.sequence.SetScrolling(false);
        SequenceFixture twin;
        Build(twin, c.floors, c.blocksIntoNewest);
        auto last = [](const BlockInfo& b) { return (b.mask & BlockOrderMask::LAST) != 0; };
        for (SequenceFixture* run : {&f, &twin}) {
            run->Queue("flat");
            run->EmitUntil(last);
        }
        EXPECT_EQ(f.sequence.index, twin.sequence.index) << name;
        f.EmitUntil(last);
        twin.EmitUntil(last);
        const std::vector<std::string> expected = Cells(twin.sequence);
        const std::vector<std::string> after = Cells(f.sequence);
        EXPECT_EQ(after, expected) << name << tests::Difference(expected, after);
    }
}

// A step down while the newest floor has begun but not yet closed the ceiling below takes the
// newest floor's blocks out of the window: it shows the floor below whole, as before the newest
// floor began, and the block world switches to the scroll mode and redraws the upper chunks.
TEST(SequenceScrollTest, AStepDownFromAnUnfinishedWindowShowsTheFloorBelowWhole) {
    SequenceFixture before;
    Build(before, 3, 0);
    SequenceFixture f;
    Build(f, 3, 8);
    ASSERT_GE(f.sequence.offset, 2);
    f.world.calls.clear();
    Down(f, static_cast<int>(f.sequence.floorsHistory.size()) - 2);
    EXPECT_EQ(f.sequence.offset, 1);
    EXPECT_TRUE(f.sequence.levelsHeights.empty());
    // The cells only: the row bookkeeping differs (the newest floor has begun in `before`).
    std::vector<std::string> expected = Cells(before.sequence), shown = Cells(f.sequence);
    expected.pop_back();
    shown.pop_back();
    EXPECT_EQ(shown, expected) << tests::Difference(expected, shown);
    const std::vector<std::string> calls = f.world.calls;
    for (const char* call : {"mode scroll", "chunk 4", "chunk 5", "chunk 6", "chunk 7"}) {
        EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
    }
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "fast off"), 0) << "the step stops before fast mode ends";
}

// The first floor of the location has no floor below: it is drawn alone, its whole stream placed,
// and no inner mark is left behind by the redraw.
TEST(SequenceScrollTest, TheFirstFloorIsDrawnWholeWithoutAFloorBelow) {
    SequenceFixture f;
    Build(f, 3, 30);
    Down(f, 2);
    Down(f, 1);
    Down(f, 0);
    ASSERT_TRUE(f.sequence.sequence);
    EXPECT_EQ(f.sequence.index, static_cast<int>(f.sequence.sequence->size()));
    EXPECT_EQ(f.sequence.CurrentLevelHeight(), 3);
    EXPECT_EQ(Inner(f.sequence), 0);
    // The box's 16 tiles on row 1 and its 12 walls on row 2; its ceiling covers the inside.
    const auto shown = tests::RowLines(f.sequence.window, 0, BuildWindow::ROWS);
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const std::string& l) { return l.find(",1,") != std::string::npos; }),
              16);
    EXPECT_GT(f.world.placed.size(), 0u);
}

// Deeper than the baked levels, the floor that comes into range is baked beneath them as building
// baked it; a level not below the lowest one baked so far is not baked again, and the window is
// left empty for the redraw that follows.
TEST(SequenceScrollTest, AHistoryFloorIsBakedAsBuildingBakedItAndOnlyOnce) {
    SequenceFixture f;
    f.world.window = &f.sequence.window;
    Build(f, 4, 30);
    const auto live = f.world.baked;
    f.world.calls.clear();
    f.sequence.DrawHistorical(f.sequence.GetHistoryLevel(1), f.sequence.GetHistoryLevel(2), 3);
    EXPECT_EQ(f.sequence.lowestLevel, 3);
    ASSERT_EQ(f.world.calls, std::vector<std::string>{"history bake 2 level 3"});
    ASSERT_TRUE(live.count(3));
    EXPECT_EQ(f.world.baked[3], live.at(3)) << tests::Difference(live.at(3), f.world.baked[3]);
    EXPECT_TRUE(tests::RowLines(f.sequence.window, 0, BuildWindow::ROWS).empty());

    f.sequence.DrawHistorical(f.sequence.GetHistoryLevel(1), f.sequence.GetHistoryLevel(2), 3);
    f.sequence.DrawHistorical(f.sequence.GetHistoryLevel(2), f.sequence.GetHistoryLevel(3), 4);
    EXPECT_EQ(f.world.calls.size(), 1u);
    f.sequence.MinusOneChild();
    EXPECT_EQ(f.sequence.lowestLevel, 4);
}

// A box `rows` high: tiles, a wall ring up to the ceiling, the ceiling on the top row.
Floor Tower(int rows) {
    Floor tower = SequenceFixture::Slab({4, rows, 4});
    for (int x = 0; x < 4; ++x) {
        for (int z = 0; z < 4; ++z) {
            tower.layout.ceiling.push_back(SequenceFixture::Cell(SequenceFixture::TILE, x, rows - 1, z));
            if (x != 0 && z != 0 && x != 3 && z != 3) continue;
            for (int y = 1; y < rows - 1; ++y) tower.layout.outerWalls.push_back(SequenceFixture::Cell(SequenceFixture::WALL, x, y, z));
        }
    }
    return tower;
}

// A step clears the rows of the taller of its two floors and two more. Floors up to 38 rows stay
// within the window's 40; a taller one (the layout format allows 40) asks for rows beyond it,
// which are cut to the window with a warning: the step neither writes past the window nor loses a
// row, and the way back up restores the floor under construction.
TEST(SequenceScrollTest, TheClearOfAStepIsCutToTheWindowForTheTallestFloors) {
    struct Case {
        int rows;
        bool beyondTheWindow;
    } cases[] = {{20, false}, {38, false}, {39, true}, {40, true}};
    for (const Case& c : cases) {
        tests::LogCapture log;
        SequenceFixture f;
        f.AddLayout("tower", Tower(c.rows));
        f.StartLocation();
        for (int i = 0; i < 3; ++i) f.Queue("tower");
        for (int built = 0; built < 3; ++built) {
            f.EmitUntil([](const BlockInfo& b) { return (b.mask & BlockOrderMask::LAST) != 0; });
        }
        for (int i = 0; i < 20; ++i) f.Emit();
        const std::vector<std::string> built = Cells(f.sequence);
        const int top = static_cast<int>(f.sequence.floorsHistory.size()) - 1;
        const int position = f.sequence.index;
        Down(f, top - 1);
        Down(f, top - 2);
        Up(f, top - 1);
        Return(f, top, position);
        const std::vector<std::string> back = Cells(f.sequence);
        EXPECT_EQ(back, built) << c.rows << " rows" << tests::Difference(built, back);
        const std::string cut = "rows 0 to " + std::to_string(c.rows + 2) + " asked to be cleared; the window has 40";
        EXPECT_EQ(log.Contains(engine::LogLevel::WARNING, cut), c.beyondTheWindow) << c.rows << " rows";
    }
}

}  // namespace
}  // namespace game
