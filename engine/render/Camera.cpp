/*
 * Turns a camera component's public settings and its object's transform into a CameraView, and
 * leaves the projection maths to that view, passing it the pixel size of the target. The view is
 * built afresh on each call, so it reflects the settings at that moment. The screen size is one
 * value shared by all cameras and applies when a camera has no target texture.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

glm::ivec2 screenSize{540, 960};

}  // namespace

CameraView Camera::View() const {
    CameraView view;
    const Transform& transform = GetTransform();
    view.position = transform.Position();
    view.rotation = transform.Rotation();
    view.fieldOfView = fieldOfView;
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    view.clearFlags = clearFlags;
    view.backgroundColor = backgroundColor;
    view.viewport = rect;
    view.cullingMask = cullingMask;
    view.targetTexture = targetTexture;
    view.postEffect = postEffect;
    return view;
}

glm::ivec2 Camera::TargetSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    return screenSize;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::ivec2 size = TargetSize();
    return View().WorldToScreenPoint(world, size.x, size.y);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::ivec2 size = TargetSize();
    return View().ScreenPointToRay(screen, size.x, size.y);
}

Camera* Camera::Main() {
    if (!Scene::HasCurrent()) return nullptr;
    for (Camera* camera : Scene::Current().FindObjectsOfType<Camera>()) {
        // The first match in the order of FindObjectsOfType wins, so with two tagged, enabled
        // cameras that order decides.
        if (camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

glm::ivec2 Camera::ScreenSize() {
    return screenSize;
}

void Camera::SetScreenSize(int width, int height) {
    // A zero or negative side becomes 1, so (0, 720) is stored as 1 x 720 and a width / height
    // ratio taken from it stays finite and positive.
    screenSize = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace engine
