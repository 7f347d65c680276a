#pragma once

#include <atomic>

#include "game/core/TimeSource.h"

namespace game {

// The clock used when no time server is configured: the system's UTC time, answered at once. The
// test hook moves it forward without touching the system clock.
class EmbeddedClock : public TimeSource {
public:
    // Seconds added to every answer (a test hook; 0 in play).
    static inline std::atomic<double> offsetSeconds{0};

    void GetTime(Done done) override;
};

}  // namespace game
