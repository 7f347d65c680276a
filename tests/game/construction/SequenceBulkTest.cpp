#include <gtest/gtest.h>

#include "game/construction/Sequence.h"
#include "tests/game/construction/SequenceFixture.h"

namespace game {
namespace {

using testing::SequenceFixture;

// Bulk placement on the box floors. A floor's stream length depends on how its drawn offset
// overlaps the floor below, so the fixture notes each floor's length as it starts.
struct BulkFixture : SequenceFixture {
    int supplied = 0;
    int supply = 0;
    int reported = 0;
    int started = 0;
    int finished = 0;
    std::vector<int> lengths;
    Sequence::BulkCallbacks callbacks;

    BulkFixture() {
        callbacks.getNext = [this]() -> std::shared_ptr<FloorSettings> {
            if (supplied == supply) return nullptr;
            ++supplied;
            return GeneratorFixture::Look("flat", 90, true, false);
        };
        callbacks.blocksCount = [this](int n) { reported += n; };
        callbacks.startedFloor = [this] {
            ++started;
            lengths.push_back(sequence.GetSequenceLength());
        };
        callbacks.finishedFloor = [this] { ++finished; };
        StartLocation();
    }
};

TEST(SequenceBulkTest, ACountEndingInsideTheFloorPullsNoFloor) {
    BulkFixture f;
    f.supply = 5;
    f.sequence.DrawCount(10, 5, f.callbacks);
    EXPECT_EQ(f.supplied, 0);
    EXPECT_EQ(f.sequence.floorsHistory.size(), 1u);
    EXPECT_EQ(f.sequence.index, 16 + 10);  // after the ground floor's tiles shown at the start
    EXPECT_EQ(f.reported, 10);
    EXPECT_EQ(f.levels.levelsCount, 0);  // the ground floor was counted when its first block was handed out
}

TEST(SequenceBulkTest, ACountBeyondTheQueuedFloorsStopsWhenNoneIsLeft) {
    BulkFixture f;
    f.supply = 2;
    f.sequence.DrawCount(1000, 2, f.callbacks);
    EXPECT_EQ(f.supplied, 2);
    EXPECT_EQ(f.sequence.floorsHistory.size(), 3u);
    ASSERT_EQ(f.lengths.size(), 3u);  // the ground floor's first block comes first
    EXPECT_EQ(f.reported, 12 + f.lengths[1] + f.lengths[2]);  // the rest of the ground floor and two floors
    EXPECT_EQ(f.finished, 3);
    EXPECT_FALSE(f.sequence.HasNext());
    EXPECT_EQ(f.sequence.offset, 1);  // every floor closed the one below
    EXPECT_EQ(f.levels.drawn, std::to_string(f.lengths[2]) + " " + std::to_string(f.lengths[2]) + " 0");
}

TEST(SequenceBulkTest, FloorsCountFinishesTheFloorAndGivesObjectsToTheLastTwo) {
    BulkFixture f;
    f.supply = 10;
    f.sequence.DrawCount(5, 0, f.callbacks);  // the ground floor half built
    f.world.placed.clear();
    f.sequence.DrawFloorsCount(3, f.callbacks);
    EXPECT_EQ(f.supplied, 3);
    EXPECT_EQ(f.sequence.floorsHistory.size(), 4u);
    ASSERT_EQ(f.lengths.size(), 4u);
    EXPECT_EQ(f.world.placed.size(), static_cast<size_t>(f.lengths[2] + f.lengths[3]));
    EXPECT_FALSE(f.sequence.HasNext());
}

// The names of the window's blocks from a row up, in cell order.
std::vector<std::string> NamesAbove(const Sequence& sequence, int fromRow) {
    std::vector<std::string> names;
    for (int row = fromRow; row < BuildWindow::ROWS; ++row) {
        for (int x = 0; x < BuildWindow::WIDTH; ++x) {
            for (int z = 0; z < BuildWindow::DEPTH; ++z) {
                const BlockInfo& cell = sequence.window.Cell(x, row, z);
                if (cell.HasBlock()) names.push_back(cell.name + "@" + std::to_string(x) + "," + std::to_string(row) + "," + std::to_string(z));
            }
        }
    }
    return names;
}

// Floors placed in bulk are drawn again from the history exactly as they were placed.
TEST(SequenceBulkTest, BulkFloorsRedrawAsTheyWerePlaced) {
    BulkFixture f;
    f.supply = 3;
    f.Queue("flat");  // what the finished stream prepares next, as when building goes on
    f.sequence.DrawFloorsCount(3, f.callbacks);
    ASSERT_EQ(f.sequence.floorsHistory.size(), 5u);
    BlockInfo first = f.sequence.GetNextWith();  // the queued floor has started
    f.sequence.AddToReady(first);
    std::vector<std::string> cells = NamesAbove(f.sequence, 1);
    auto history = f.sequence.floorsHistory;
    f.sequence.Clear();
    f.map.Reset();
    f.sequence.DrawHistory(history, 1);
    std::vector<std::string> redrawn = NamesAbove(f.sequence, 1);
    EXPECT_EQ(redrawn, cells);
    EXPECT_EQ(f.sequence.offset, 3);
}

}  // namespace
}  // namespace game
