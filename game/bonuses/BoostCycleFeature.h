#pragma once

#include "game/bonuses/TimeFeature.h"

namespace game {

// The cycle of a side boost: offered on its button FIRST_TIME_SHOW seconds after the boosts start,
// running ENABLED_TIME seconds once the player takes the offer, offered again NEXT_TIME_SHOW
// seconds after it ends. An offered button waits for the player with the countdown spent.
// Under an overlay only a running boost pauses, so the waits for the button go on.
class BoostCycleFeature : public TimeFeature {
public:
    static constexpr float FIRST_TIME_SHOW = 20;
    static constexpr float ENABLED_TIME = 60;
    static constexpr float NEXT_TIME_SHOW = 60;

    bool isEnabled = false;

    // Arms the first offer. A running boost is left alone: a second start of the boosts (a cloud
    // save adopted while it runs) would otherwise replace its end, and it would never stop.
    void ShowFirstTime();
    // The player took the offer: the boost runs for ENABLED_TIME.
    void Enable();
    void Pause() override;
    void UnPause() override;

protected:
    // The button's offered look.
    virtual void ShowButton() = 0;
    // The boost started (after isEnabled is set) or stopped (after it is cleared).
    virtual void Started() = 0;
    virtual void Stopped() {}
    // The running button's countdown freezes or goes on with the boost.
    virtual void PauseButton(bool paused) = 0;

private:
    void Show();
    void Disable();
};

}  // namespace game
