#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {

enum class ShadowQuality {
    NONE,  // quality 0: no shadow map at all
    HARD,  // quality 1: one shadow map of the directional light, sampled without filtering
};

// Linear fog by distance from the camera: none up to `start`, full `colour` from `end` on.
struct Fog {
    bool enabled = false;
    Color colour{0.7f, 0.8f, 0.9f, 1.0f};
    float start = 20.0f;
    float end = 120.0f;
};

// The scene-wide light settings: ambient colour, fog and shadow quality. The lighting moods
// and the location scenery change them while the game runs.
struct RenderSettings {
    Color ambient{0.373f, 0.424f, 0.529f, 1.0f};
    Fog fog;
    ShadowQuality shadows = ShadowQuality::HARD;
    // Shadows fall only within this distance of the camera, so the map's texels stay small
    // around what the player looks at however tall the building grows.
    float shadowDistance = 60.0f;

    // The settings the scene renderer reads every frame.
    static RenderSettings& Main();
};

// The directional light of a frame as the renderer uses it.
struct DirectionalLight {
    bool present = false;
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    Color colour = Color::White();
    float intensity = 1.0f;
    bool castsShadows = true;
};

// Light, ambient, fog and shadow quality of one frame.
struct SceneLighting {
    DirectionalLight light;
    RenderSettings settings;
};

}  // namespace engine
