/*
 * Runs posted closures one at a time on a single worker thread. Post appends to a queue under the
 * mutex and wakes WorkerLoop, which takes the oldest job and runs it unlocked through RunJob. The
 * same mutex guards the queue and the running and stopping flags, from which the waiting calls
 * work out idleness.
 */
#include "engine/core/SerialExecutor.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

// The worker is the last member declared, so the mutex, queue and flags are built before its
// thread starts reading them.
SerialExecutor::SerialExecutor(std::string name) : name(std::move(name)), worker([this] { WorkerLoop(); }) {}

SerialExecutor::~SerialExecutor() { Shutdown(); }

void SerialExecutor::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        if (stopping) throw std::logic_error("executor '" + name + "': job posted after shutdown");
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void SerialExecutor::SetErrorHandler(std::function<void(std::exception_ptr)> handler) {
    std::lock_guard lock(mutex);
    errorHandler = std::move(handler);
}

void SerialExecutor::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !running; });
}

std::size_t SerialExecutor::WaitIdleFor(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    idle.wait_for(lock, limit, [this] { return jobs.empty() && !running; });
    // A job being run has already left the queue, so it is added: two queued and one running give
    // 3.
    return jobs.size() + (running ? 1 : 0);
}

bool SerialExecutor::IsIdle() const {
    std::lock_guard lock(mutex);
    return jobs.empty() && !running;
}

void SerialExecutor::Shutdown() {
    {
        std::lock_guard lock(mutex);
        if (stopping) return;
        stopping = true;
    }
    wake.notify_one();
    if (worker.joinable()) worker.join();
}

void SerialExecutor::WorkerLoop() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return; // stopping, and everything posted before has run
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        running = true;
        // Unlocked while the job runs, so the job itself can call Post without deadlock.
        lock.unlock();
        RunJob(job);
        job = nullptr; // captures are released outside the lock too
        lock.lock();
        running = false;
        if (jobs.empty()) idle.notify_all();
    }
}

void SerialExecutor::RunJob(std::function<void()>& job) {
    try {
        job();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception(e, "executor '" + name + "'");
        } catch (...) {
            Log::UnknownException("executor '" + name + "'");
        }
        std::function<void(std::exception_ptr)> handler;
        {
            // The handler is copied under the lock and called outside it, so it may post jobs or
            // replace itself.
            std::lock_guard lock(mutex);
            handler = errorHandler;
        }
        if (!handler) return;
        try {
            handler(error);
        } catch (...) {
            Log::UnknownException("error handler of executor '" + name + "'");
        }
    }
}

} // namespace engine
