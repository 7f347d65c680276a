#pragma once

#include "engine/core/Component.h"

namespace app {

// A simple player for demonstrations and the whole-game benchmark: every half second it unlocks
// the next floor type or upgrades the cheapest one when it can pay, and queues the best floor it
// can afford while the queue has room; it holds the screen for a few seconds, then lets go, so it
// holds about half of the time.
class Autoplay : public engine::Component {
public:
    static constexpr float DECISION_PERIOD = 0.5f;
    static constexpr float HOLD_PERIOD = 3.0f;

    // Holds the whole time instead of about half of it (a player who keeps a finger down).
    bool alwaysHold = false;

    void Update() override;

private:
    float nextDecision = 0;
    float holdSwitch = HOLD_PERIOD;
    bool holding = false;

    void Decide();
    void SwitchHold();
};

}  // namespace app
