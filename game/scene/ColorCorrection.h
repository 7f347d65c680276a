#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace game {

// The colour-correction pass of a camera: while the component is on, the camera's whole picture
// goes through the material "PFX" (its first pass); switching it off or removing it draws the
// picture plain. The renderer sizes the pass's target to the camera's picture every frame, so
// the pass follows the window when it is resized. The high quality setting adds it to the main
// camera, the low one removes it; any other camera (one drawing into a texture) may carry it too.
class ColorCorrection : public engine::Component {
public:
    std::shared_ptr<engine::Material> mat;  // "PFX" from the resources when not set before Awake

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The material "PFX" of the resources ("Materials/PFX"), or one on the built-in shader.
    static std::shared_ptr<engine::Material> LoadMaterial();

private:
    engine::Camera* camera_ = nullptr;
};

}  // namespace game
