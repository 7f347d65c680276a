#pragma once

#include <functional>

namespace game {

// A one-shot countdown in game time: armed with a delay and an action, it runs the action once
// when the delay has passed. `time` is -1 while idle. The timed boosts build on it.
class TimeFeature {
public:
    virtual ~TimeFeature() = default;

    float time = -1;
    std::function<void()> action;
    bool isPaused = false;

    // Counts down by the frame's game-time step; runs the action once when it reaches zero.
    virtual void Update(float deltaTime);
    // Arms the countdown; a running one is replaced.
    void RunAfterDelay(float delay, std::function<void()> onElapsed);
    void Cancel() { time = -1; }
    virtual void Pause() { isPaused = true; }
    virtual void UnPause() { isPaused = false; }
    bool IsRunning() const { return time > 0; }
};

}  // namespace game
