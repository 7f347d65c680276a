/*
 * Links a second camera to the UiImage on its own object through one shared render texture. While
 * attached, this component, the camera and the image all hold that texture, and Detach compares it
 * with theirs, so it leaves alone a camera or image since given another one.
 */
#include "engine/ui/CameraImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/UiImage.h"

namespace engine {

void CameraImage::Attach(Camera& camera) {
    // Runs first because it may switch off the same camera or image that is enabled below.
    Detach();
    glm::ivec2 screen = Camera::ScreenSize();
    texture_ = std::make_shared<RenderTexture>(screen.x, screen.y, DEPTH_BITS);
    camera_ = &camera;
    camera.targetTexture = texture_;
    camera.SetEnabled(true);
    if (auto* image = GetComponent<UiImage>()) {
        image->sprite = nullptr;
        image->texture = nullptr;
        image->renderTexture = texture_;
        image->SetEnabled(true);
    }
}

void CameraImage::Detach() {
    if (Camera* camera = camera_.Get(); camera && camera->targetTexture == texture_) {
        camera->targetTexture = nullptr;
        camera->SetEnabled(false);  // else it would draw its layer straight onto the screen
    }
    if (auto* image = GetComponent<UiImage>(); image && image->renderTexture == texture_) {
        image->renderTexture = nullptr;
        image->SetEnabled(false);  // a picture without its camera would draw plain white
    }
    camera_ = ObjectRef<Camera>();
    texture_.reset();
}

void CameraImage::LateUpdate() {
    glm::ivec2 screen = Camera::ScreenSize();
    // Resized in place, so the camera and the image keep their pointers.
    if (texture_ && (texture_->Width() != screen.x || texture_->Height() != screen.y))
        texture_->Resize(screen.x, screen.y);
}

}  // namespace engine
