#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace engine {

// Where a job's follow-up runs.
enum class ContinueOn { WORKER, MAIN_THREAD };

// Runs jobs one after another on its own worker thread, in the order they were posted, never two at
// once. A job that throws is logged (and handed to the error handler, if set) and the next job still
// runs; its follow-up is skipped. Shutdown DRAINS: every job posted before it runs to the end, then
// the worker stops; posting afterwards throws std::logic_error. The destructor shuts down the same way.
class SerialExecutor {
public:
    // An executor whose worker is named `name` in log messages.
    explicit SerialExecutor(std::string name);
    ~SerialExecutor();
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    // Queues a job behind every job queued before it.
    void Post(std::function<void()> job);

    // Queues `job`; when it finishes without throwing, `then` gets its result (nothing for a void job),
    // right after it on the worker or later through `queue` on the main thread.
    template <class Job, class Then>
    void Post(Job job, Then then, ContinueOn where = ContinueOn::WORKER,
              MainThreadQueue& queue = MainThreadQueue::Main()) {
        Post([job = std::move(job), then = std::move(then), where, &queue]() mutable {
            if constexpr (std::is_void_v<std::invoke_result_t<Job&>>) {
                job();
                if (where == ContinueOn::WORKER) then();
                else queue.Post(std::move(then));
            } else {
                auto result = job();
                if (where == ContinueOn::WORKER) then(std::move(result));
                else queue.Post([then = std::move(then), result = ShareResult(std::move(result))]() mutable {
                    then(std::move(*result));
                });
            }
        });
    }

    // Called on the worker with the exception of every job that throws.
    void SetErrorHandler(std::function<void(std::exception_ptr)> handler);
    // Blocks until every job posted so far has finished (never call it from one of the jobs).
    void WaitIdle();
    // The same for at most `limit`; returns the jobs not finished by then (queued or running).
    std::size_t WaitIdleFor(std::chrono::milliseconds limit);
    // Runs the jobs already posted, then stops the worker; later calls do nothing.
    void Shutdown();
    // True while no job is queued or running.
    bool IsIdle() const;

private:
    // Queued closures must be copyable; sharing the result lets move-only results cross over.
    template <class R>
    static std::shared_ptr<R> ShareResult(R&& result) { return std::make_shared<R>(std::move(result)); }

    void WorkerLoop();
    void RunJob(std::function<void()>& job);

    std::string name;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    std::function<void(std::exception_ptr)> errorHandler;
    bool running = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace engine
