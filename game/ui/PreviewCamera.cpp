/*
 * Adds a camera to an object and sets it up to render one layer into a shared texture.
 */
#include "game/ui/PreviewCamera.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace game {

engine::Camera& AddPreviewCamera(engine::GameObject& object, std::shared_ptr<engine::RenderTexture> texture, int layer,
                                 float fieldOfView) {
    auto* camera = object.AddComponent<engine::Camera>();
    camera->targetTexture = std::move(texture);
    // The mask has one bit per layer: layer 5 gives 32. The layer must lie within 0 to 31.
    camera->cullingMask = 1u << layer;
    camera->fieldOfView = fieldOfView;
    camera->clearFlags = engine::ClearFlags::SOLID_COLOR;
    camera->backgroundColor = engine::Color::Clear();
    return *camera;
}

}  // namespace game
