/*
 * Hands closures from any thread to the one that calls RunPending. The mutex guards only the
 * pending list and is not held while closures run or are destroyed.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> job) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(job));
}

std::size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Taking the whole list lets jobs call Post without deadlock, and what they post lands in
        // the emptied list for the next call.
        batch.swap(pending);
    }
    for (auto& job : batch) {
        try {
            job();
        } catch (const std::exception& error) {
            Log::Exception(error, "main-thread queue");
        } catch (...) {
            Log::UnknownException("main-thread queue");
        }
    }
    // Counts closures that threw as well.
    return batch.size();
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex);
    return pending.size();
}

void MainThreadQueue::Clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex);
        dropped.swap(pending);
    }
    // Destroyed outside the lock: a closure's captures may post from their destructors.
}

} // namespace engine
