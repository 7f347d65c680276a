#pragma once

#include "engine/core/Component.h"

namespace engine {
class Graphic;
}

namespace game {

// An overlay picture whose alpha, size and colour pulse: the size between fromScale and toScale,
// the colour from red to orange and back, the alpha within a band (fromAlpha, toAlpha) that fades
// in, moves and fades out over about a second. The heads-up display has two of them, the vignette
// and the god rays, which follow the speed boost and the hold.
class GodRays : public engine::Component {
public:
    float startAlpha = 0.0f;  // phase of the alpha pulse, radians
    float startScale = 0.0f;  // phase of the size pulse
    float alphaSpeed = 1.0f;  // radians per second
    float scaleSpeed = 1.0f;
    float fromAlpha = 0.2f, toAlpha = 0.5f;
    float fromScale = 1.0f, toScale = 1.5f;
    float colorSpeed = 1.0f;
    bool sign = true;  // direction of the colour sweep

    void Start() override;
    void LateUpdate() override;

    // Switches it on (when off) and fades the band from (0, 0) to (from, to).
    void FadeIn(float from, float to);
    // When on, fades the band from where it is to (0, 0), then switches it off.
    void FadeOut();
    // When on, fades the band from where it is to (from, to).
    void Set(float from, float to);

private:
    void StartFade(float a0, float b0, float a1, float b1);
    engine::Routine BandFade(float a0, float b0, float a1, float b1);

    engine::Graphic* image_ = nullptr;
    engine::RoutineHandle fade_;
};

}  // namespace game
