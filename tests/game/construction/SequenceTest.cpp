/*
 * Drives the Sequence directly and checks its state after each step: the window of cells, the row
 * offset, the queued floor heights, the history and the calls its collaborators received. A block
 * passes through two stages: GetNextWith hands it out stamped with the current offset, and
 * AddToReady lands it in the window, where the flags in its mask act. A cell's row is the offset
 * plus the block's y, so the tests work out rows by hand from an offset of 1 at rest. Ending a
 * floor's stream raises the offset and queues the finished floor's height; landing the next
 * floor's FIRST_OF_THE_FLOOR block takes both back and moves the window down.
 */
#include "game/construction/Sequence.h"

#include <set>

#include <gtest/gtest.h>

#include "tests/game/construction/SequenceFixture.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using testing::SequenceFixture;

// Tests the one bit instead of comparing the whole mask, because a block can carry LAST together
// with other flags such as BONUS or FIRST_OF_THE_FLOOR.
bool IsLast(const BlockInfo& block) {
    return (block.mask & BlockOrderMask::LAST) != 0;
}

// The location starts in two steps. PrepareFirstLevel puts the tiles into the window but leaves no
// stream and no history entry; StartFirstFloor then records the floor and opens the stream for the
// remaining blocks.
TEST(SequenceTest, TheGroundFloorShowsItsTilesAndWaitsForTheFirstQueuedFloor) {
    SequenceFixture f;
    f.sequence.PrepareFirstLevel();
    EXPECT_FALSE(f.sequence.HasNext());
    EXPECT_TRUE(f.sequence.floorsHistory.empty());
    // The box is 4 x 4, at x and z 12 to 15, so its 16 tiles are already placed and the stream has
    // to go on after them.
    EXPECT_EQ(f.sequence.preparedSequenceIndex, 16);
    EXPECT_TRUE(f.sequence.window.Cell(12, 1, 12).HasBlock());  // tiles at level 0, row 1
    EXPECT_EQ(f.levels.blocksCount, 12);                         // the walls still to come
    EXPECT_EQ(f.world.Count("chunk "), 4u);
    // The ceiling's columns are inside the floor from its level 0 up to below the ceiling row.
    EXPECT_TRUE(f.sequence.window.IsInner(13, 1, 13));
    // With the offset at 1 the three-row box fills rows 1 to 3. Its ceiling is level 2, in row 1 +
    // 2 = 3, so the marks stop at row 2.
    EXPECT_TRUE(f.sequence.window.IsInner(13, 2, 13));
    EXPECT_FALSE(f.sequence.window.IsInner(13, 3, 13));

    f.sequence.StartFirstFloor();
    ASSERT_EQ(f.sequence.floorsHistory.size(), 1u);
    EXPECT_EQ(f.sequence.floorsHistory[0]->layoutName, "hall");
    ASSERT_TRUE(f.sequence.HasNext());
    EXPECT_TRUE(f.sequence.GetNext().mask & BlockOrderMask::FIRST);
}

TEST(SequenceTest, TheLastBlockStartsTheQueuedFloorAtOnce) {
    FakeAnalytics analytics;
    SequenceFixture f;
    f.StartLocation();
    f.Queue("flat");
    BlockInfo last;
    while (f.sequence.HasNext()) {
        last = f.sequence.GetNextWith();
        // The break is needed: the queued floor starts as soon as the last block is handed out, so
        // HasNext stays true and the loop would run on into the new floor.
        if (IsLast(last)) break;
    }
    ASSERT_TRUE(IsLast(last));
    EXPECT_TRUE(f.sequence.HasNext());
    // The index already belongs to the new floor's stream, of which nothing has been handed out.
    EXPECT_EQ(f.sequence.index, 0);
    // The new floor's level 0 shares the row of the old ceiling, so a floor of 3 rows raises the
    // offset by 3 - 1 = 2. The same 2 is queued in levelsHeights for the later move down.
    EXPECT_EQ(f.sequence.offset, 1 + 2);  // the box has 3 rows
    EXPECT_EQ(f.sequence.levelsHeights, std::deque<int>{2});
    ASSERT_EQ(f.sequence.floorsHistory.size(), 2u);
    EXPECT_EQ(f.sequence.floorsHistory.back()->layoutName, "flat");
    // These are shared pointers, so equality means the history and the current floor hold the same
    // settings object, not equal copies.
    EXPECT_EQ(f.sequence.floorsHistory.back(), f.map.cur->settings);
    EXPECT_FALSE(f.sequence.floorsHistory.back()->isRandDelta);  // its offset was drawn and kept
    // The crash reports name the floor with the offset drawn for it.
    ASSERT_FALSE(analytics.customKeys.empty());
    EXPECT_EQ(analytics.customKeys.back(), "current_floor=" + f.sequence.floorsHistory.back()->ToString());
}

// The last block is reported even when no floor can follow it. CheckForNext may be called
// repeatedly: with an empty queue it changes nothing seen here, and once a floor is queued it
// opens that floor's stream and adds it to the history.
TEST(SequenceTest, WithNothingQueuedTheStreamWaitsUntilAFloorIsQueued) {
    SequenceFixture f;
    f.StartLocation();
    f.EmitAll();
    EXPECT_FALSE(f.sequence.HasNext());
    EXPECT_EQ(f.sequence.floorsHistory.size(), 1u);
    EXPECT_EQ(f.levels.lastBlocks, 1);
    f.sequence.CheckForNext();
    EXPECT_FALSE(f.sequence.HasNext());
    f.Queue("flat");
    f.sequence.CheckForNext();
    EXPECT_TRUE(f.sequence.HasNext());
    EXPECT_EQ(f.sequence.floorsHistory.size(), 2u);
}

TEST(SequenceTest, NothingIsPreparedWhileScrollModeHoldsTheBuilding) {
    SequenceFixture f;
    f.StartLocation();
    f.EmitAll();
    f.Queue("flat");
    f.sequence.isInScroll = true;
    f.sequence.CheckForNext();
    EXPECT_FALSE(f.sequence.HasNext());
    // The floor must still be queued, not taken and dropped, so that it can be prepared after
    // scroll mode ends.
    EXPECT_EQ(f.levels.queue.size(), 1u);
}

TEST(SequenceTest, APreparedFloorIsNeverTurnedThreeQuarters) {
    std::set<int> turns;
    std::set<std::pair<bool, bool>> flips;
    // Each seed gets its own fixture and is set before the location starts, so a run depends on
    // its seed alone. Sixty runs are enough to see the three allowed turns and all four flip
    // pairs, which shows that only 270 is left out.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SequenceFixture f;
        f.random.Seed(seed);
        f.StartLocation();
        f.EmitAll();
        f.Queue("flat");
        f.sequence.CheckForNext();
        const FloorSettings& look = *f.sequence.floorsHistory.back();
        turns.insert(look.deg);
        flips.insert({look.flipX, look.flipZ});
    }
    EXPECT_EQ(turns, (std::set<int>{0, 90, 180}));
    EXPECT_EQ(flips.size(), 4u);
}

// After a whole floor and the closing block of its ceiling: the window has moved down by the
// floor's rows, row 0 holds its top wall row, row 1 its ceiling, and the inner marks moved along.
TEST(SequenceTest, TheWindowMovesDownWhenTheFinishedFloorCloses) {
    SequenceFixture f;
    f.StartLocation();
    f.Queue("flat");
    f.EmitUntil(IsLast);
    // Before the close: the ground floor's rows are 1 to 3 and the new floor starts at row 3.
    EXPECT_TRUE(f.sequence.window.Cell(12, 2, 12).HasBlock());  // ring wall, level 1
    // This block closes the old ceiling and triggers the move. The queued height of 2 is used up:
    // the offset goes from 3 back to 1, and the bake is logged with those 2 rows and the level of
    // the floor below.
    f.EmitUntil([](const BlockInfo& b) { return (b.mask & BlockOrderMask::FIRST_OF_THE_FLOOR) != 0; });
    EXPECT_EQ(f.sequence.offset, 1);
    EXPECT_TRUE(f.sequence.levelsHeights.empty());
    EXPECT_EQ(f.map.height, 3);
    EXPECT_EQ(f.world.Count("bake 2 level 1"), 1u);
    EXPECT_EQ(f.world.Count("end 2 level 1"), 1u);
    // Level 1 of the ground floor was in row 1 + 1 = 2 and is now in row 2 - 2 = 0. It is only a
    // wall ring, so the cell inside it is empty.
    EXPECT_TRUE(f.sequence.window.Cell(12, 0, 12).HasBlock());  // the ring's top row
    EXPECT_FALSE(f.sequence.window.Cell(13, 0, 13).HasBlock());  // inside the ring
    for (int x = 12; x < 16; ++x) {
        for (int z = 12; z < 16; ++z) EXPECT_TRUE(f.sequence.window.Cell(x, 1, z).HasBlock()) << x << "," << z;
    }
    // This corner column held a wall in row 2 and the ceiling in row 3 before the move. Anything
    // found here now would be a copy left behind by the shift.
    for (int row = 2; row < 40; ++row) EXPECT_FALSE(f.sequence.window.Cell(12, row, 12).HasBlock()) << row;
    // The ground floor's marks moved from rows 1-2 to row 0 (row -1 fell off); the new floor's
    // are rows 1 and 2 over its own ceiling.
    EXPECT_TRUE(f.sequence.window.IsInner(13, 0, 13));
    const FloorType& flat = *f.map.cur;
    flat.ceiling.ForEach([&](int, const BlockInfo& block) {
        EXPECT_TRUE(f.sequence.window.IsInner(block.parameters.x, 1, block.parameters.z));
        EXPECT_TRUE(f.sequence.window.IsInner(block.parameters.x, 2, block.parameters.z));
        EXPECT_FALSE(f.sequence.window.IsInner(block.parameters.x, 3, block.parameters.z));
    });
}

// A block of the new floor above its level 0 that lands before the old floor's closing block must
// move down with the window, not stay behind as a copy.
TEST(SequenceTest, BlocksOfTheNewFloorLandedBeforeTheCloseMoveWithTheWindow) {
    SequenceFixture f;
    f.StartLocation();
    f.Queue("flat");
    f.EmitUntil(IsLast);
    // Skip the carried ceiling and the tiles without landing them: the ceiling stays open.
    while (!(f.sequence.GetNext().mask & BlockOrderMask::LAST_OF_THE_FLOOR)) continue;
    // The first wall column of the new floor, levels 0 and 1, handed out and landed.
    f.sequence.AddToReady(f.sequence.GetNextWith());
    BlockInfo wall = f.sequence.GetNextWith();
    // These checks pin down the case: a wall at level 1 with offset 3 lands in row 4, above the
    // new floor's level 0 in row 3.
    ASSERT_EQ(wall.name, "wall");
    ASSERT_EQ(wall.parameters.y, 1);
    ASSERT_EQ(wall.offset, 3);
    f.sequence.AddToReady(wall);
    int rowBefore = 3 + 1;
    ASSERT_TRUE(f.sequence.window.Cell(wall.parameters.x, rowBefore, wall.parameters.z).HasBlock());
    // Now the closing block of the ceiling lands.
    BlockInfo closing;
    // The closing block is built by hand because the real one was skipped above. It needs the
    // current offset of 3, and its level of 2 makes the floor below, level 1, the one that is
    // closed. Its column at 0,0 keeps it clear of the wall being followed.
    closing.block = f.tile;
    closing.name = "tile";
    closing.parameters.x = 0;
    closing.parameters.z = 0;
    closing.offset = 3;
    closing.mask = BlockOrderMask::FIRST_OF_THE_FLOOR;
    closing.level = 2;
    f.sequence.AddToReady(closing);
    EXPECT_TRUE(f.sequence.window.Cell(wall.parameters.x, rowBefore - 2, wall.parameters.z).HasBlock());
    EXPECT_FALSE(f.sequence.window.Cell(wall.parameters.x, rowBefore, wall.parameters.z).HasBlock());
    // A block handed out before the trim lands in the moved row once its offset was lowered.
    BlockInfo late = f.sequence.GetNextWith();
    // Blocks handed out after the move are stamped with the lowered offset, 3 - 2 = 1, and so
    // match the moved rows.
    EXPECT_EQ(late.offset, 1);
}

// Cells are knocked out when a block is handed out, before it lands, so GetNextWith alone is
// enough here. The stream is set directly to control exactly which two blocks come.
TEST(SequenceTest, AStairsBlockKnocksOffTheTwoCellsAboveAndItsOwn) {
    SequenceFixture f;
    BlockInfo stairs = testing::Block(f.tile, 5, 1, 5, "stairs");
    stairs.mask = BlockOrderMask::STAIRS;
    BlockInfo plain = testing::Block(f.tile, 8, 0, 8, "plain");
    f.sequence.sequence = std::vector<BlockInfo>{stairs, plain};
    for (int row : {2, 3, 4}) f.sequence.window.Set(5, row, 5, testing::Block(f.wall, 5, row, 5, "r" + std::to_string(row)));
    f.sequence.window.Set(8, 1, 8, testing::Block(f.wall, 8, 1, 8, "under plain"));
    f.sequence.window.Set(8, 2, 8, testing::Block(f.wall, 8, 2, 8, "above plain"));
    f.sequence.GetNextWith();
    f.sequence.GetNextWith();
    // The stairs block at level 1 belongs in row 1 + 1 = 2. The two rows above it, 3 and 4, fall
    // first and its own row last. The plain block at level 0 clears only row 1, so the cell in row
    // 2 above it stays.
    EXPECT_EQ(f.world.calls, (std::vector<std::string>{"fall r3 5,3,5", "fall r4 5,4,5", "fall r2 5,2,5",
                                                       "fall under plain 8,1,8"}));
    for (int row : {2, 3, 4}) EXPECT_FALSE(f.sequence.window.Cell(5, row, 5).HasBlock());
    EXPECT_TRUE(f.sequence.window.Cell(8, 2, 8).HasBlock());
}

TEST(SequenceTest, BonusObjectsOfASetAreCollectedUntilItsLastBlockWhichAsksForTheirScene) {
    SequenceFixture f;
    // Three distinct addresses with no object behind them: the code reached here may store,
    // compare and count these pointers but must not dereference them.
    engine::GameObject* frames[3] = {reinterpret_cast<engine::GameObject*>(0x10),
                                     reinterpret_cast<engine::GameObject*>(0x20),
                                     reinterpret_cast<engine::GameObject*>(0x30)};
    BlockInfo bonus = testing::Block(f.sofa, 3, 0, 3, "frame");
    bonus.mask = BlockOrderMask::BONUS;
    BlockInfo lastBonus = bonus;
    lastBonus.mask |= BlockOrderMask::LAST;
    EXPECT_TRUE(f.sequence.AddToReady(bonus, frames[0]));
    EXPECT_TRUE(f.sequence.AddToReady(bonus, frames[1]));
    EXPECT_EQ(f.sequence.objects, (std::vector<engine::GameObject*>{frames[0], frames[1]}));
    EXPECT_TRUE(f.levels.bonuses.empty()) << "the set waits for its last block";
    EXPECT_TRUE(f.sequence.AddToReady(lastBonus, frames[2]));
    // The count of 3 is the two collected objects plus the one that came with the last block.
    EXPECT_EQ(f.levels.bonuses, std::vector<std::string>{"frame with 3"}) << "the anchor closes the set";
    EXPECT_TRUE(f.sequence.objects.empty()) << "the scene took them";
    // AddToReady returns true only when the block has the BONUS flag and an object comes with it;
    // either one alone gives false.
    EXPECT_FALSE(f.sequence.AddToReady(testing::Block(f.tile, 4, 0, 4), frames[0]));  // no bonus flag
    EXPECT_FALSE(f.sequence.AddToReady(bonus));                                        // no object

    SequenceFixture single;
    EXPECT_TRUE(single.sequence.AddToReady(lastBonus, frames[0]));
    EXPECT_TRUE(single.sequence.objects.empty());
    EXPECT_EQ(single.levels.bonuses, std::vector<std::string>{"frame"}) << "a lone bonus object is a scene of its own";
    // The LAST flag of a bonus block also ends the floor's stream, besides closing the set.
    EXPECT_EQ(single.levels.lastBlocks, 1);
}

// A character place leaves its cell empty, yet its flags must still be handled, or a floor that
// starts or ends with one would never close. The bake names level 2 because the block's level is 3
// and the floor below is the one finished.
TEST(SequenceTest, CharacterPlacesAreNotKeptButTheirFlagsAct) {
    SequenceFixture f;
    BlockInfo npc = testing::Block(f.npc, 6, 0, 6, "npc");
    npc.mask = BlockOrderMask::FIRST_OF_THE_FLOOR | BlockOrderMask::LAST;
    npc.level = 3;
    f.sequence.AddToReady(npc);
    EXPECT_FALSE(f.sequence.window.Cell(6, 1, 6).HasBlock());
    EXPECT_EQ(f.world.Count("bake 0 level 2"), 1u);  // nothing queued: nothing moves
    EXPECT_EQ(f.world.Count("npc map"), 1u);
    EXPECT_EQ(f.levels.lastBlocks, 1);
    EXPECT_EQ(f.sequence.offset, 1);
}

TEST(SequenceTest, BlocksOutsideTheWindowAreNotRecorded) {
    SequenceFixture f;
    tests::LogCapture log;
    // Level 45 lies past the window's last row, 39. The block must be dropped with a warning that
    // names it, without throwing or writing outside the array.
    BlockInfo high = testing::Block(f.tile, 3, 45, 3, "high");
    EXPECT_NO_THROW(f.sequence.AddToReady(high));
    BlockInfo beside = testing::Block(f.tile, 31, 0, -2, "beside");
    EXPECT_NO_THROW(f.sequence.AddToReady(beside));
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "beside"));
    BlockInfo above = testing::Block(f.tile, 3, 0, 3, "above");
    above.offset = 5;  // a window position above the current one
    f.sequence.AddToReady(above);
    EXPECT_FALSE(f.sequence.window.Cell(3, 5, 3).HasBlock());
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "high"));
}

TEST(SequenceTest, TheOuterWallSweepEndsWithTheWalls) {
    struct Case {
        const char* name;
        bool skipAWall;
    } cases[] = {{"every wall handed out", false}, {"a wall the walk left out", true}};
    for (const Case& c : cases) {
        SequenceFixture f;
        f.StartLocation();
        int walls = f.map.cur->wallsCount;
        // Raising the expected count by one makes the stream run out before the count is reached.
        // Twelve walls would then end at 12/13, about 0.92, instead of 1, and the sweep must still
        // be ended exactly once by the end of the walls.
        if (c.skipAWall) ++f.map.cur->wallsCount;
        f.EmitAll();
        EXPECT_EQ(f.world.Count("sweep start"), 1u) << c.name;
        EXPECT_EQ(f.world.Count("sweep end"), 1u) << c.name;
        EXPECT_EQ(f.sequence.startOuterWalls, -1) << c.name;
        ASSERT_EQ(f.world.progresses.size(), static_cast<size_t>(walls)) << c.name;
        EXPECT_FLOAT_EQ(f.world.progresses.back(), c.skipAWall ? float(walls) / float(walls + 1) : 1.0f) << c.name;
    }
}

TEST(SequenceTest, TrimWithoutQueuedRowsMovesNothing) {
    SequenceFixture f;
    f.sequence.window.Set(3, 2, 3, testing::Block(f.tile, 3, 2, 3));
    // With levelsHeights empty there is no height to move by, so the cells and offset stay put.
    // The bake and end calls are still made, with 0 rows and the level passed in.
    f.sequence.Trim(false, true, 4);
    EXPECT_EQ(f.sequence.offset, 1);
    EXPECT_TRUE(f.sequence.window.Cell(3, 2, 3).HasBlock());
    EXPECT_EQ(f.world.calls, (std::vector<std::string>{"bake 0 level 4", "end 0 level 4"}));
}

TEST(SequenceTest, ClearForgetsTheRowsObjectsAndCameraTurnOfTheLastLocation) {
    SequenceFixture f;
    f.StartLocation();
    f.Queue("flat");
    f.EmitUntil(IsLast);
    f.sequence.GetNextWith();
    // The object list and sweep start are filled by hand so that Clear has something to reset in
    // each; the offset and queued height come from the finished floor.
    f.sequence.objects.push_back(nullptr);
    f.sequence.startOuterWalls = 4;
    ASSERT_EQ(f.sequence.offset, 3);
    f.sequence.Clear();
    EXPECT_EQ(f.sequence.offset, 1);
    EXPECT_TRUE(f.sequence.levelsHeights.empty());
    EXPECT_TRUE(f.sequence.objects.empty());
    EXPECT_EQ(f.sequence.startOuterWalls, -1);
    EXPECT_FALSE(f.sequence.HasNext());
    for (int row = 0; row < 40; ++row) {
        EXPECT_FALSE(f.sequence.window.Cell(12, row, 12).HasBlock());
        // One Inner value holds the marks for a whole line of x at this row and z, so zero means
        // that no cell of the line is marked.
        EXPECT_EQ(f.sequence.window.Inner(row, 13), 0u);
    }
}

// A negative position throws, while one past the end gives null. GetLastHistoryLevel returns the
// entry before the newest, so it needs an earlier floor and throws on an empty history.
TEST(SequenceTest, HistoryLookups) {
    SequenceFixture f;
    EXPECT_THROW(f.sequence.GetHistoryLevel(-1), std::invalid_argument);
    EXPECT_EQ(f.sequence.GetHistoryLevel(0), nullptr);
    EXPECT_THROW(f.sequence.GetLastHistoryLevel(), std::invalid_argument);
    f.StartLocation();
    f.Queue("flat");
    f.EmitUntil(IsLast);
    EXPECT_EQ(f.sequence.GetHistoryLevel(1)->layoutName, "flat");
    EXPECT_EQ(f.sequence.GetHistoryLevel(2), nullptr);
    EXPECT_EQ(f.sequence.GetLastHistoryLevel()->layoutName, "hall");
    // GetLastFloorSettings follows the blocks handed out, not the history: it stays with hall
    // while flat's index is 0 and moves to flat after the first block.
    EXPECT_EQ(f.sequence.GetLastFloorSettings()->layoutName, "hall");  // flat has handed out nothing
    f.sequence.GetNextWith();
    EXPECT_EQ(f.sequence.GetLastFloorSettings()->layoutName, "flat");
    // Passing true gives the blocks still to come, here the full length less the one handed out.
    EXPECT_EQ(f.sequence.GetSequenceLength(), f.sequence.GetSequenceLength(true) + 1);
}

TEST(SequenceTest, AnEmptyStreamRefusesToHandOutBlocks) {
    SequenceFixture f;
    // The refusal covers both a sequence that never had a stream and, below, one whose stream is
    // used up.
    EXPECT_THROW(f.sequence.GetNext(), std::logic_error);
    f.StartLocation();
    f.EmitAll();
    try {
        f.sequence.GetNext();
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Sequence is empty");
    }
}

}  // namespace
}  // namespace game
