/*
 * Tallies sampled frames until the caller, polling Done, stops adding.
 */
#include "game/core/FrameRateSample.h"

namespace game {

void FrameRateSample::Add(double duration) {
    time += duration;
    ++framesCount;
    if (duration > LOW_FRAME) ++lowFpsFrames;
}

}  // namespace game
