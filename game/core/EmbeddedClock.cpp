#include "game/core/Ticks.h"
#include "game/core/EmbeddedClock.h"

namespace game {

void EmbeddedClock::GetTime(Done done) { done(Ticks::NowUtc() + Ticks::FromSeconds(offsetSeconds.load())); }

}  // namespace game
