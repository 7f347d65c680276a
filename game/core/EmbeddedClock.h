#pragma once

#include <atomic>

#include "game/core/TimeSource.h"

namespace game {

// The clock used when no time server is configured: the system's UTC time, answered at once. The
// test hook moves it forward without touching the system clock.
class EmbeddedClock : public TimeSource {
public:
    // Seconds added to every answer (0 in play; the command line's --clock-offset).
    static inline std::atomic<double> offsetSeconds{0};
    // A test hook: when not 0, the clock answers this moment (plus the offset) instead of the
    // system's time, so a test decides exactly how long the game was away.
    static inline std::atomic<int64_t> fixedNow{0};

    void GetTime(Done done) override;
};

}  // namespace game
