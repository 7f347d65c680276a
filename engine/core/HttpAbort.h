#pragma once

#include <atomic>
#include <mutex>

namespace engine {

// Stops an HTTP transfer from another thread at once: Abort raises the flag and wakes the transfer
// from its wait on the network, so it ends without waiting for a timeout or for the library's
// next look at the flag. Safe to call from any thread, any number of times.
class HttpAbort {
public:
    void Abort();
    bool Aborted() const { return aborted.load(); }

    // For the transfer itself: the libcurl multi handle it waits on, which Abort wakes; nullptr
    // once it stops waiting (before the handle is freed).
    void Attach(void* multi);

private:
    std::atomic<bool> aborted{false};
    std::mutex mutex;
    void* multi = nullptr;
};

}  // namespace engine
