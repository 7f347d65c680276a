/*
 * Keeps one token bucket per client and refills it by elapsed time when that client asks again, so
 * no timer is needed. One mutex guards the whole table, sweeps included.
 */
#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace server {

namespace {
constexpr std::size_t SWEEP_ABOVE = 10000;
}

RateLimiter::RateLimiter(double perSecond, double burst) : perSecond(perSecond), burst(burst) {}

bool RateLimiter::Allow(const std::string& client, int& retryAfter, Clock::time_point now) {
    std::lock_guard lock(mutex);
    if (buckets.size() > SWEEP_ABOVE) ForgetIdle(now);
    // A new client starts with a full bucket; a known one keeps its own.
    auto [it, added] = buckets.try_emplace(client, Bucket{burst, now});
    Bucket& bucket = it->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.last).count();
    // At 5 per second, an empty bucket holds 2.5 after half a second. Threads read the clock
    // before taking the lock, so the time may seem to run backwards, which counts as zero.
    bucket.tokens = std::min(burst, bucket.tokens + std::max(0.0, elapsed) * perSecond);
    bucket.last = now;
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return true;
    }
    // Rounded up so that the wait is long enough: 0.25 tokens at 0.5 per second need 1.5 s, given
    // as 2.
    retryAfter = static_cast<int>(std::ceil((1.0 - bucket.tokens) / perSecond));
    return false;
}

// The caller must hold the mutex. A burst of 10 at 5 per second is full after 2 s.
void RateLimiter::ForgetIdle(Clock::time_point now) {
    // A bucket idle long enough to be full again is the same as a new one.
    const auto refill = std::chrono::duration<double>(burst / perSecond);
    std::erase_if(buckets, [&](const auto& entry) { return now - entry.second.last > refill; });
}

} // namespace server
