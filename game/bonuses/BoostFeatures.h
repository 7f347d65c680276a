#pragma once

#include <functional>
#include <utility>

#include "game/bonuses/TimeFeature.h"

namespace game {

// The timed boosts as the level controller reads them. Each runs its own countdown; the scenes and
// buttons that switch them on and off belong to the bonuses.

// The hold manager holds the screen for the player while it runs.
class HoldManagerFeature : public TimeFeature {
public:
    bool isEnabled = false;
    // Enabled and not paused.
    bool IsOn() const { return isEnabled && !isPaused; }
};

// Four times the building speed while it runs.
class SpeedFeature : public TimeFeature {
public:
    bool isEnabled = false;
};

// Double income while it runs, for at most MAX_TIME seconds.
class DoubleMoneyFeature : public TimeFeature {
public:
    static constexpr float MAX_TIME = 1800;
    bool isEnabled = false;
};

// Double building speed bought with gems.
class DoubleSpeedFeature : public TimeFeature {
public:
    bool isEnabled = false;
    // Adds seconds of double speed: lengthens a running one, or starts it; `ended` runs when it
    // runs out.
    void AppendTime(float seconds, std::function<void()> ended) {
        if (isEnabled && time > 0) {
            time += seconds;
            return;
        }
        isEnabled = true;
        RunAfterDelay(seconds, [this, ended = std::move(ended)] {
            isEnabled = false;
            if (ended) ended();
        });
    }
};

// The countdown to the next drone.
class DroneFeature : public TimeFeature {
public:
    static constexpr float FIRST_TIME_APPEAR = 40;
};

}  // namespace game
