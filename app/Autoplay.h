#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace app {

// A simple player for demonstrations and the whole-game benchmark: every half second it unlocks
// the next floor type or upgrades the cheapest one when it can pay, and queues the best floor it
// can afford while the queue has room; it holds the screen for a few seconds, then lets go, so it
// holds about half of the time. In a tap challenge it taps about four times a second (enough to
// win at first, too few once the challenge has grown) and collects the end popup.
class Autoplay : public engine::Component {
public:
    static constexpr float DECISION_PERIOD = 0.5f;
    static constexpr float HOLD_PERIOD = 3.0f;
    static constexpr float TAP_PERIOD = 0.25f;
    static constexpr float COLLECT_DELAY = 1.5f;

    // Holds the whole time instead of about half of it (a player who keeps a finger down).
    bool alwaysHold = false;

    void Update() override;

private:
    float nextDecision = 0;
    float holdSwitch = HOLD_PERIOD;
    bool holding = false;
    float nextTapSwitch = 0;
    bool tapDown = false;
    float collectIn = COLLECT_DELAY;
    engine::Random random{0x7a9u};  // its own, so the game's draws stay as they are

    void Decide();
    void SwitchHold();
    void Tapping(float delta);
    void CollectEndPopup(float delta);
    void Press(bool down);
};

}  // namespace app
