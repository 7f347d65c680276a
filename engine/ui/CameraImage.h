#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Camera.h"

namespace engine {

class RenderTexture;

// Shows on the interface what a second camera sees (the overlay's teacher and props over the
// dimmer): Attach gives the camera a render texture the size of the screen, with a 24-bit depth
// buffer, and the UiImage on the same object draws it; the texture follows the screen's size;
// Detach takes it from the camera and the image, switches both off and releases it. The camera should clear to a
// transparent colour, so that only what it draws covers the interface under the image.
class CameraImage : public Cloneable<CameraImage> {
public:
    static constexpr int DEPTH_BITS = 24;

    void Attach(Camera& camera);
    void Detach();
    const std::shared_ptr<RenderTexture>& Texture() const { return texture_; }

    void LateUpdate() override;
    void OnDestroy() override { Detach(); }

    CameraImage() = default;
    // A copy shows nothing until it is attached to a camera of its own.
    CameraImage(const CameraImage& other) : Cloneable<CameraImage>(other) {}

private:
    ObjectRef<Camera> camera_;
    std::shared_ptr<RenderTexture> texture_;
};

}  // namespace engine
