/*
 * Keeps two target colours, one for the directional light and one for the ambient, and eases the
 * real colours toward them each frame. The flag setters only change the targets, through SetFlag
 * and ChangeColor; Update does the moving. The flash routines write the same light and ambient
 * directly for about a second and leave the intensity at 1. Awake has to come first, as it finds
 * the light and takes the starting colours from the scene.
 */
#include "game/scene/LightMoods.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"

namespace game {

namespace {
constexpr float EASE_RATE = 5.0f;    // share of the way to the target eased per second
constexpr float PULSE_SPEED = 20.0f;  // radians per second of the hold-and-speed pulse

// Scales alpha along with the colour channels.
engine::Color Scaled(const engine::Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

// 3 at the start of a flash, 1 at its end.
float FlashIntensity(float time) { return 1.0f + (std::cos(std::numbers::pi_v<float> * time) + 1.0f); }

// Rises fast and then levels off: 0 at time 0, about 0.71 at 0.5, 1 at 1.
float QuarterSine(float time) { return std::sin(time * std::numbers::pi_v<float> / 2.0f); }
}  // namespace

engine::Color LightMoods::Ambient() { return engine::RenderSettings::Main().ambient; }

void LightMoods::Awake() {
    Controller::light = this;
    if (!directional) {
        for (engine::Light* light : GetScene().FindObjectsOfType<engine::Light>()) {
            directional = light;
            break;
        }
    }
    // The scene's own ambient is the target only until ChangeColor or StartTapChallenge replaces
    // it with one of the set colours.
    currentAmbientColor = Ambient();
    if (directional) defaultLightColor = currentLightColor = directional->color;
}

void LightMoods::OnDestroy() {
    // Clears the slot only if it still points here, so a later instance that has registered itself
    // stays registered.
    if (Controller::light == this) Controller::light = nullptr;
}

void LightMoods::SetFlag(bool& flag, bool value) {
    flag = value;
    ChangeColor();
}

// The order of the tests is the priority: a dialog beats everything, and hold with speed has to be
// tested before either alone.
void LightMoods::ChangeColor() {
    if (isDialog) {
        // A dialog leaves the light as the mood before it set it.
        currentAmbientColor = dialogAmbientColor;
    } else if (isHold && isSpeed) {
        currentLightColor = speedHoldLightColor;
        currentAmbientColor = speedHoldAmbientColor;
    } else if (isHold) {
        currentLightColor = defaultLightColor;
        currentAmbientColor = holdAmbientColor;
    } else if (isSpeed) {
        currentLightColor = speedLightColor;
        currentAmbientColor = speedAmbientColor;
    } else {
        currentLightColor = defaultLightColor;
        currentAmbientColor = defaultAmbientColor;
    }
}

void LightMoods::Update() {
    float dt = engine::Time::DeltaTime();
    float pulse = 1.0f;
    if (isSpeed && isHold) {
        pulse = 2.0f * Extensions::Sin01(PULSE_SPEED * static_cast<float>(engine::Time::GameTime())) + 1.0f;
    }
    // Each frame covers a share of the remaining gap: at dt = 0.02 that is a tenth, so the change
    // slows as it nears the target.
    if (directional) directional->color = engine::Color::Lerp(directional->color, currentLightColor, dt * EASE_RATE);
    engine::Color& ambient = engine::RenderSettings::Main().ambient;
    // The pulse scales the target, not the ambient itself, so the easing softens the wave.
    ambient = engine::Color::Lerp(ambient, Scaled(currentAmbientColor, pulse), dt * EASE_RATE);
}

void LightMoods::LightOn() {
    // Ends a flash still running, so that two of them don't write the intensity in turns.
    StopRoutine(flash_);
    flash_ = StartRoutine(Flash());
}

void LightMoods::StartTapChallenge() {
    // Set before the flash, which takes its start colour from this target. The next flag change
    // recomputes it.
    currentAmbientColor = defaultAmbientColor;
    LightOn();
}

void LightMoods::EvolveLight() { StartRoutine(EvolveFlash()); }

engine::Routine LightMoods::Flash() {
    // Starts at twice the target, fixed here; the end colour is read anew each frame, so a mood
    // change during the flash is followed.
    engine::Color start = Scaled(currentAmbientColor, 2.0f);
    engine::Color& ambient = engine::RenderSettings::Main().ambient;
    for (float time = 0.0f; time < 1.0f; time += engine::Time::DeltaTime()) {
        SetIntensity(FlashIntensity(time));
        ambient = engine::Color::Lerp(start, currentAmbientColor, QuarterSine(time));
        co_await engine::NextFrame();
    }
    // The loop ends once time reaches 1 without drawing that moment, so the exact end values are
    // set here.
    ambient = currentAmbientColor;
    SetIntensity(1.0f);
}

engine::Routine LightMoods::EvolveFlash() {
    engine::Color& ambient = engine::RenderSettings::Main().ambient;
    for (float time = 0.0f; time < 1.0f; time += engine::Time::DeltaTime()) {
        SetIntensity(FlashIntensity(time));
        if (directional) directional->color = engine::Color::Lerp(evolveLightColor, currentLightColor, QuarterSine(time));
        ambient = engine::Color::Lerp(evolveAmbientColor, defaultAmbientColor, QuarterSine(time));
        co_await engine::NextFrame();
    }
    if (directional) directional->color = currentLightColor;
    // An evolve ends on the default ambient; the easing then takes it back to the mood's.
    ambient = defaultAmbientColor;
    SetIntensity(1.0f);
    co_await engine::NextFrame();
}

void LightMoods::SetIntensity(float intensity) {
    if (directional) directional->intensity = intensity;
}

}  // namespace game
