#pragma once

#include "game/bonuses/BoostCycleFeature.h"

namespace game {

// The hold manager holds the screen for the player for a minute, offered on its own button.
class HoldManagerFeature : public BoostCycleFeature {
public:
    // Enabled and not paused: the block world treats the screen as held.
    bool IsOn() const { return isEnabled && !isPaused; }
    // The hold-manager button was pressed: the offer scene, which enables it once its video is watched.
    void OnClick();

protected:
    void ShowButton() override;
    void Started() override;
    void PauseButton(bool paused) override;
};

}  // namespace game
