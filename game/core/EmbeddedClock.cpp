/*
 * Calls `done` before GetTime returns, reading each atomic setting once.
 */
#include "game/core/Ticks.h"
#include "game/core/EmbeddedClock.h"

namespace game {

void EmbeddedClock::GetTime(Done done) {
    int64_t fixed = fixedNow.load();
    done((fixed != 0 ? fixed : Ticks::NowUtc()) + Ticks::FromSeconds(offsetSeconds.load()));
}

}  // namespace game
