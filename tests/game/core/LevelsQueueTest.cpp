/*
 * Pins down the limits of the floor queue: Put refuses a sixth floor, AddFirst goes in front even
 * when the queue is full, and reading the head of an empty queue throws.
 */
#include <gtest/gtest.h>

#include "game/core/LevelsQueue.h"

using game::LevelsQueue;

TEST(LevelsQueue, HoldsFiveButABonusMayGoInFront) {
    LevelsQueue queue;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(queue.Put(i));
    EXPECT_FALSE(queue.Put(7));
    EXPECT_EQ(queue.Count(), 5);
    queue.AddFirst(-1);
    EXPECT_EQ(queue.Count(), 6);
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{-1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(queue.Get(), -1);
    EXPECT_EQ(queue.Dequeue(), -1);
    // Taking the bonus leaves five, still full; this second removal makes the room.
    EXPECT_EQ(queue.Dequeue(), 0);
    EXPECT_TRUE(queue.Put(7)) << "room again below five";
}

TEST(LevelsQueue, EmptyQueueRefusesToGiveAHead) {
    LevelsQueue queue;
    EXPECT_TRUE(queue.Empty());
    EXPECT_THROW(queue.Get(), std::logic_error);
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
}
