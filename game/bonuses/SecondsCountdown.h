#pragma once

#include <cstdint>
#include <string>

#include "game/bonuses/TimeFeature.h"

namespace game {

// A boost whose remaining time is shown: once per whole second of the remainder it builds the new
// time text and reports it. The remainder is read as a time span rounded to the millisecond, with
// the fraction of the second dropped, so 59.9995 s already counts as 60.
class SecondsCountdown : public TimeFeature {
public:
    bool isEnabled = false;
    float lastSeconds = 0;
    std::string lastTimeString;

    float Time() const { return time; }
    void Update(float deltaTime) override;

    // Whole seconds of a remaining time, rounded to the millisecond first.
    static int64_t WholeSeconds(float seconds);

protected:
    virtual std::string TimeText(int64_t seconds) const = 0;
    // Raises the feature's own time event with lastTimeString.
    virtual void Report() = 0;
};

}  // namespace game
