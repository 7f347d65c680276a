#pragma once

#include "game/bonuses/BoostCycleFeature.h"

namespace game {

// Four times the building speed for a minute, offered on the speed button; the offer scene plays a
// video before it starts. While it runs the music, the light and the display show the speed.
class SpeedFeature : public BoostCycleFeature {
public:
    // The speed button was pressed: the offer scene, which enables the boost once its video is watched.
    void OnClick();

protected:
    void ShowButton() override;
    void Started() override;
    void Stopped() override;
    void PauseButton(bool paused) override;

private:
    void SwitchEffects(bool on);
};

}  // namespace game
