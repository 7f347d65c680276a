/*
 * Checks that an executor runs posted jobs on one other thread, in order and never overlapping,
 * and what becomes of errors, follow-ups and shutdown. Jobs write into locals of the test captured
 * by reference, mostly without a lock. That works because jobs do not overlap and the test reads
 * the locals only after WaitIdle, Shutdown or the destructor has let the jobs finish.
 */
#include "engine/core/SerialExecutor.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using engine::ContinueOn;
using engine::MainThreadQueue;
using engine::SerialExecutor;

namespace {

// Keeps a job busy long enough for an overlapping job to show up, without timing anything.
void Busy() {
    for (int i = 0; i < 200; ++i) std::this_thread::yield();
}

} // namespace

TEST(SerialExecutorOrder, JobsRunOneAtATimeInPostingOrder) {
    SerialExecutor executor("order");
    std::vector<int> seen;
    std::atomic<int> running{0}, mostAtOnce{0};
    for (int i = 0; i < 200; ++i) {
        executor.Post([&, i] {
            // Each job counts itself in on entry and out at its end, so a job that overlapped
            // another would read 2 here and raise mostAtOnce above 1.
            const int now = ++running;
            mostAtOnce = std::max(mostAtOnce.load(), now);
            Busy();
            seen.push_back(i);
            --running;
        });
    }
    executor.WaitIdle();
    EXPECT_EQ(mostAtOnce.load(), 1);
    ASSERT_EQ(seen.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(seen[i], i);
    EXPECT_TRUE(executor.IsIdle());
}

TEST(SerialExecutorOrder, JobsRunOffTheCallingThread) {
    SerialExecutor executor("thread");
    std::thread::id worker;
    executor.Post([&] { worker = std::this_thread::get_id(); });
    executor.WaitIdle();
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(SerialExecutorErrors, AThrowingJobIsReportedAndTheNextStillRuns) {
    tests::LogCapture log;
    SerialExecutor executor("saves");
    std::vector<std::string> handled;
    // The exception arrives as a pointer and has to be rethrown to read its text. Only
    // std::exception is caught here, so the thrown 42 can never add an entry to handled.
    executor.SetErrorHandler([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            handled.push_back(e.what());
        }
    });
    std::vector<int> seen;
    bool followUpRan = false;
    executor.Post([&] { seen.push_back(1); });
    // The return type is spelled out because the body only throws: it would otherwise be deduced
    // as void, and there would be no int for the follow-up.
    executor.Post([]() -> int { throw std::runtime_error("disk full"); }, [&](int) { followUpRan = true; });
    executor.Post([] { throw 42; }); // not even a std::exception
    executor.Post([&] { seen.push_back(2); });
    executor.WaitIdle();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(followUpRan);
    EXPECT_TRUE(log.Contains(engine::LogLevel::EXCEPTION, "executor 'saves': disk full"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::EXCEPTION, "executor 'saves': unknown exception"));
    EXPECT_EQ(handled, (std::vector<std::string>{"disk full"}));
}

TEST(SerialExecutorContinuations, FollowUpRunsOnTheWorkerBeforeTheNextJob) {
    SerialExecutor executor("chain");
    std::vector<std::string> steps;
    executor.Post([] { return 21; }, [&](int half) { steps.push_back("then " + std::to_string(half * 2)); });
    executor.Post([&] { steps.push_back("void job"); }, [&] { steps.push_back("then void"); });
    // The first job's follow-up doubles 21 to 42. This job may be posted while earlier ones still
    // wait, yet it comes last, so a follow-up belongs to its job's turn.
    executor.Post([&] { steps.push_back("next"); });
    executor.WaitIdle();
    EXPECT_EQ(steps, (std::vector<std::string>{"then 42", "void job", "then void", "next"}));
}

TEST(SerialExecutorContinuations, FollowUpCanWaitForTheMainThread) {
    MainThreadQueue queue;
    SerialExecutor executor("paths");
    std::thread::id ranOn;
    int result = 0;
    executor.Post([] { return std::make_unique<int>(7); }, // move-only results cross over too
                  [&](std::unique_ptr<int> value) {
                      result = *value;
                      ranOn = std::this_thread::get_id();
                  },
                  ContinueOn::MAIN_THREAD, queue);
    // The executor counts as idle once the follow-up is handed to the queue; the follow-up itself
    // runs only inside RunPending, on the thread that calls it.
    executor.WaitIdle();
    EXPECT_EQ(result, 0); // not before the frame loop drains the queue
    EXPECT_EQ(queue.PendingCount(), 1u);
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(SerialExecutorShutdown, DrainsQueuedJobsThenRefusesNewOnes) {
    std::atomic<int> done{0};
    {
        SerialExecutor executor("drain");
        for (int i = 0; i < 50; ++i) {
            executor.Post([&] {
                Busy();
                ++done;
            });
        }
        executor.Shutdown();
        EXPECT_EQ(done.load(), 50);
        EXPECT_THROW(executor.Post([] {}), std::logic_error);
        executor.Shutdown(); // a second call is harmless
    }
    {
        SerialExecutor executor("destroyed");
        // The counter stands at 50 from the first block, so these 50 jobs bring it to 100. It is
        // declared outside both blocks to outlive the executors.
        for (int i = 0; i < 50; ++i) executor.Post([&] { ++done; });
    } // the destructor drains as well
    EXPECT_EQ(done.load(), 100);
}

// A bounded wait reports how many jobs its limit left behind: the running one counts with those
// queued behind it; once they ran, nothing is left.
TEST(SerialExecutorShutdown, ABoundedWaitCountsTheJobsItsLimitLeft) {
    SerialExecutor executor("bounded");
    std::atomic<bool> open{false};
    executor.Post([&] {
        while (!open) std::this_thread::yield();
    });
    for (int i = 0; i < 2; ++i) executor.Post([] {});
    // One job held at the gate plus two behind it make 3. A failed EXPECT still goes on to open
    // the gate; returning here would leave the draining destructor waiting for ever.
    EXPECT_EQ(executor.WaitIdleFor(std::chrono::milliseconds(50)), 3u);
    open = true;
    EXPECT_EQ(executor.WaitIdleFor(std::chrono::seconds(30)), 0u);
}
