/*
 * Sets up an orthographic camera that maps one unit to one screen pixel. Create adds the Camera
 * before calling Fit, which looks it up on the same object and does nothing without one. Fit reads
 * the screen size when called, so a new size takes effect at the next call.
 */
#include "engine/ui/UiCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float UI_CAMERA_DISTANCE = 100.0f;  // the camera sits this far before the canvas plane

}  // namespace

UiCamera& UiCamera::Create(Scene& scene, float depth) {
    GameObject* object = scene.CreateObject("UI Camera");
    Camera* camera = object->AddComponent<Camera>();
    camera->depth = depth;
    UiCamera* fitter = object->AddComponent<UiCamera>();
    fitter->Fit();
    return *fitter;
}

void UiCamera::Fit() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    glm::ivec2 screen = Camera::ScreenSize();
    camera->orthographic = true;
    // The size is half the view's height: a 1920 x 1080 screen gives 540, with the camera centred
    // at (960, 540).
    camera->orthographicSize = float(screen.y) * 0.5f;
    camera->nearClipPlane = 1.0f;
    // Puts the canvas plane, 100 away, about midway between the clip planes, leaving room on both
    // sides of it.
    camera->farClipPlane = UI_CAMERA_DISTANCE * 2.0f;
    camera->clearFlags = ClearFlags::DEPTH;
    camera->cullingMask = LayerTable::Main().Mask({Canvas::LAYER});
    GetTransform().SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, -UI_CAMERA_DISTANCE});
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace engine
