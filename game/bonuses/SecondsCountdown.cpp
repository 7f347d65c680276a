/*
 * Turns a running countdown into one report per whole second.
 */
#include "game/bonuses/SecondsCountdown.h"

#include <cmath>

namespace game {

int64_t SecondsCountdown::WholeSeconds(float seconds) {
    double milliseconds = std::llround(static_cast<double>(seconds) * 1000.0);
    return static_cast<int64_t>(std::floor(milliseconds / 1000.0));
}

void SecondsCountdown::Update(float deltaTime) {
    TimeFeature::Update(deltaTime);
    // Checked after the base update, so a change made by the elapsed action counts at once.
    if (!isEnabled) return;
    int64_t seconds = WholeSeconds(time);
    // 59.2 and 59.1 both give 59, so only the first reports.
    if (static_cast<float>(seconds) == lastSeconds) return;
    lastSeconds = static_cast<float>(seconds);
    lastTimeString = TimeText(seconds);
    Report();
}

}  // namespace game
