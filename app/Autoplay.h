#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace game {
class AdVideo;
class HeadsUpDisplay;
class LevelsController;
}  // namespace game

namespace app {

// A simple player for demonstrations and the whole-game benchmark, who plays with a finger as a
// player would: every half second it taps the fast-build button of the next floor type it can
// unlock, the fast upgrade button when the cheapest step is paid, or the button of the best floor
// it can afford while the queue has room (a type missing from the bar is queued as the build menu
// would); it holds the screen for a few seconds, then lets go, so it holds about half of the time.
// In a tap challenge it taps about four times a second (enough to win at first, too few once the
// challenge has grown); a popup's last button (collect, claim) is tapped after a moment. So it
// passes the tutorial as a player does.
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
    std::optional<glm::vec2> tapUpAt;  // a button pressed last frame, lifted in this one
    engine::Random random{0x7a9u};     // its own, so the game's draws stay as they are
    game::AdVideo* video = nullptr;

    void Decide(game::LevelsController& levels, game::HeadsUpDisplay* display);
    // While a video ad is on screen: watches it to its end and closes it.
    bool WatchVideo();
    bool CollectPopup(game::HeadsUpDisplay& display, float delta);
    // Taps a button as a finger would: the finger lifts from the screen, goes down on the button
    // and comes up in the next frame.
    void TapAt(glm::vec2 point);
    void SwitchHold();
    void Tapping(float delta);
    void Press(bool down);
};

}  // namespace app
