#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Closures posted from any thread, run on the main thread when the frame loop calls RunPending.
class MainThreadQueue {
public:
    // The queue the frame loop drains once per frame.
    static MainThreadQueue& Main();

    // Queues a closure; safe from any thread.
    void Post(std::function<void()> job);

    // Runs, in posting order, the closures queued before this call; closures they post wait for the
    // next call, so one call always ends. A throwing closure is logged and the rest still run.
    // Returns how many ran.
    std::size_t RunPending();

    // Number of closures waiting.
    std::size_t PendingCount() const;

    // Drops every waiting closure without running it.
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

} // namespace engine
