/*
 * Checks a queue that takes closures from any thread and runs them on the thread that calls
 * RunPending. One call runs the batch that was waiting when it began and returns its size, so a
 * closure posted during the run is left for the next call.
 */
#include "engine/core/MainThreadQueue.h"

#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using engine::MainThreadQueue;

TEST(MainThreadQueueRun, RunsInPostingOrderAndDefersWhatTheyPost) {
    MainThreadQueue queue;
    std::vector<int> seen;
    queue.Post([&] { seen.push_back(1); });
    queue.Post([&] {
        seen.push_back(2);
        queue.Post([&] { seen.push_back(3); }); // waits for the next frame
    });
    EXPECT_EQ(queue.RunPending(), 2u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.RunPending(), 0u);
}

TEST(MainThreadQueueRun, AThrowingClosureIsLoggedAndTheRestRun) {
    tests::LogCapture log;
    MainThreadQueue queue;
    int ran = 0;
    queue.Post([] { throw std::runtime_error("bad answer"); });
    queue.Post([&] { ++ran; });
    // The closure that threw counts towards the result as well, so 2 means taken from the queue,
    // not finished without error.
    EXPECT_EQ(queue.RunPending(), 2u);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::EXCEPTION, "bad answer"));
}

TEST(MainThreadQueueThreads, PostsFromManyThreadsAllArrive) {
    MainThreadQueue queue;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&queue] {
            for (int i = 0; i < 500; ++i) queue.Post([] {});
        });
    }
    std::size_t ran = 0;
    // Drain while the others post, as the frame loop would.
    while (ran < 2000) ran += queue.RunPending();
    for (auto& poster : posters) poster.join();
    EXPECT_EQ(ran, 2000u);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(MainThreadQueueRun, ClearDropsWithoutRunning) {
    MainThreadQueue queue;
    bool ran = false;
    queue.Post([&] { ran = true; });
    queue.Clear();
    EXPECT_EQ(queue.RunPending(), 0u);
    EXPECT_FALSE(ran);
}
