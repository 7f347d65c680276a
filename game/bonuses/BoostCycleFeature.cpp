/*
 * Each step of the cycle arms the next through RunAfterDelay, except the offer, which waits for
 * Enable: 60 seconds running, then 60 more until the button returns.
 */
#include "game/bonuses/BoostCycleFeature.h"

namespace game {

void BoostCycleFeature::ShowFirstTime() {
    if (isEnabled) return;
    RunAfterDelay(FIRST_TIME_SHOW, [this] { Show(); });
}

void BoostCycleFeature::Show() {
    ShowButton();
}

void BoostCycleFeature::Enable() {
    isEnabled = true;
    Started();
    RunAfterDelay(ENABLED_TIME, [this] { Disable(); });
}

void BoostCycleFeature::Disable() {
    isEnabled = false;
    Stopped();
    RunAfterDelay(NEXT_TIME_SHOW, [this] { Show(); });
}

void BoostCycleFeature::Pause() {
    if (!isEnabled) return;
    isPaused = true;
    PauseButton(true);
}

// The flag is cleared even when no boost runs, but the button is touched only for a running one.
void BoostCycleFeature::UnPause() {
    isPaused = false;
    if (isEnabled) PauseButton(false);
}

}  // namespace game
