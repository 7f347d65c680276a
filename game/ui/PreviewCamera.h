#pragma once

#include <memory>

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace engine

namespace game {

// A camera of a menu's preview: it draws only its own layer, into the preview's texture, over a
// transparent background, so that the menu shows just the previewed thing.
engine::Camera& AddPreviewCamera(engine::GameObject& object, std::shared_ptr<engine::RenderTexture> texture, int layer,
                                 float fieldOfView);

}  // namespace game
