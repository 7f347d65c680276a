#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

// Slows down a client that floods: each client (a player's token, or an address without one) has
// a bucket of `burst` requests that refills at `perSecond`; a request finding it empty is refused
// with the seconds to wait. Idle buckets are forgotten so the table stays small.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst);

    // True when the client may go on; otherwise `retryAfter` is the whole seconds to wait.
    bool Allow(const std::string& client, int& retryAfter, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    void ForgetIdle(Clock::time_point now);

    double perSecond;
    double burst;
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
    Clock::time_point lastSweep{};
};

} // namespace server
