#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Scene;

// The render step of the frame loop: gathers the scene's cameras, its directional light and
// every active mesh renderer, and hands them to a renderer. Cameras with a target texture draw
// first, then the rest in ascending depth. The frame loop's render hook calls Render and then
// swaps the window; headless runs hand it a NullRenderer.
class SceneRenderer {
public:
    // Renders one frame of the scene into a screen of the given size in pixels.
    void Render(Scene& scene, Renderer& renderer, int width, int height);

    // The lighting the last frame used (the first active light, the scene-wide settings).
    const SceneLighting& Lighting() const { return lighting_; }

private:
    std::vector<DrawItem> items_;
    SceneLighting lighting_;
};

}  // namespace engine
