#pragma once

#include "engine/core/Tween.h"
#include "game/ui/BoostButton.h"

namespace engine {
class UiImage;
}

namespace game {

// The hold manager's button: offered with a MAX sign that pulses without end, while the hold
// manager runs dimmed, the sign still, with the countdown.
class HoldManagerButton : public BoostButton {
public:
    static constexpr float PULSE_SCALE = 1.15f;
    static constexpr float PULSE_TIME = 0.3f;

    // Set by the scene.
    engine::UiImage* max = nullptr;
    engine::UiImage* image = nullptr;  // the button's face

    void OnDisable() override;

protected:
    void OfferedLook() override;
    void RunningLook() override;

private:
    void StopPulse();

    engine::Tween tween;
};

}  // namespace game
