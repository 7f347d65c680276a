#pragma once

#include "game/bonuses/TimeFeature.h"

namespace game {

class Drone;

// The countdown to the next drone: the first comes FIRST_TIME_APPEAR seconds after the boosts
// start, each next one TIME_APPEAR seconds after the last one began to leave. During a tap
// challenge no drone comes; the countdown starts again instead.
class DroneFeature : public TimeFeature {
public:
    static constexpr float FIRST_TIME_APPEAR = 40;
    static constexpr float TIME_APPEAR = 60;

    void StartFirstTime(Drone* drone);
    void StartNextTime(Drone* drone);

private:
    void Show(Drone* drone);
};

}  // namespace game
