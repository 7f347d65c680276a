#include "game/bonuses/TimeFeature.h"

namespace game {

void TimeFeature::Update(float deltaTime) {
    if (time <= 0 || isPaused) return;
    time -= deltaTime;
    if (time > 0) return;
    // Idle before the action runs, so an action that re-arms the feature is not cancelled.
    time = -1;
    if (action) action();
}

void TimeFeature::RunAfterDelay(float delay, std::function<void()> onElapsed) {
    time = delay;
    action = std::move(onElapsed);
}

}  // namespace game
