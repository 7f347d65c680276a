#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/scene/LightController.h"

namespace engine {
class Light;
}

namespace game {

// The scene's light tells the player what the game does. A mood of two target colours (the
// directional light's and the ambient) follows three flags: holding, the four-times speed and a
// bonus scene's dialog; every frame the real colours ease toward the targets, and while the
// player holds under the speed boost the ambient pulses. Flashes mark events on top: the end of a
// floor and the start of the tap challenge (LightOn), and evolving a floor type (EvolveLight).
// Registers itself as Controller::light when it wakes.
class LightMoods : public engine::Component, public LightController {
public:
    // Scene-set: the light it drives (the first light of the scene when unset).
    engine::Light* directional = nullptr;
    engine::Color evolveAmbientColor{0.949f, 0.102f, 2.0f, 1.0f};
    engine::Color evolveLightColor{1.0f, 0.439f, 0.714f, 1.0f};
    engine::Color defaultAmbientColor{0.373f, 0.424f, 0.529f, 1.0f};
    engine::Color holdAmbientColor{0.589f, 0.802f, 1.189f, 1.0f};
    engine::Color speedAmbientColor{0.764f, 0.615f, 0.609f, 1.0f};
    engine::Color speedHoldAmbientColor{0.575f, 0.361f, 0.363f, 1.0f};
    engine::Color dialogAmbientColor{0.575f, 0.498f, 0.372f, 1.0f};
    engine::Color defaultLightColor{0.717f, 0.717f, 0.717f, 1.0f};  // taken from the light at creation
    engine::Color speedLightColor{0.837f, 0.821f, 0.739f, 1.0f};
    engine::Color speedHoldLightColor{0.755f, 0.691f, 0.452f, 1.0f};
    // The mood's targets; taken from the scene's ambient and the light at creation.
    engine::Color currentAmbientColor{0.373f, 0.424f, 0.529f, 1.0f};
    engine::Color currentLightColor{0.717f, 0.717f, 0.717f, 1.0f};
    bool isHold = false;
    bool isSpeed = false;
    bool isDialog = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void HoldOn() override { SetFlag(isHold, true); }
    void HoldOff() override { SetFlag(isHold, false); }
    void SpeedOn() override { SetFlag(isSpeed, true); }
    void SpeedOff() override { SetFlag(isSpeed, false); }
    void DialogOn() override { SetFlag(isDialog, true); }
    void DialogOff() override { SetFlag(isDialog, false); }
    void LightOn() override;
    void EvolveLight() override;
    void StartTapChallenge() override;

    // The ambient of the scene now (the render settings' ambient).
    static engine::Color Ambient();

private:
    void SetFlag(bool& flag, bool value);
    // Recomputes the targets from the three flags.
    void ChangeColor();
    engine::Routine Flash();
    engine::Routine EvolveFlash();
    void SetIntensity(float intensity);

    engine::RoutineHandle flash_;
};

}  // namespace game
