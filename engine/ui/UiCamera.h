#pragma once

#include "engine/core/Component.h"

namespace engine {

class Scene;

// Keeps its object's Camera an orthographic view of the whole screen in pixels that draws only
// the "UI" layer over what the world's cameras drew. Made with Create.
class UiCamera : public Component {
public:
    // A new object with a camera and this component, fitted to the current screen.
    static UiCamera& Create(Scene& scene, float depth = 100.0f);
    // Fits the camera to the current screen size.
    void Fit();
};

}  // namespace engine
