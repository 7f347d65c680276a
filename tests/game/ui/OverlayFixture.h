#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/CameraImage.h"
#include "game/ui/TeacherAnimator.h"
#include "game/ui/Tessellation.h"
#include "game/ui/TutorialController.h"
#include "tests/game/ui/HudFixture.h"

namespace game {

// The overlay with its dimmer, camera picture, teacher and speech cloud on the 1125 x 2000 canvas.
// A test builds it inactive, adds the parts its scenes borrow, then switches it on.
class OverlayFixture : public HudFixture {
protected:
    void BuildOverlay() {
        overlayObject = scene.CreateObject("Overlay");
        overlayObject->SetActive(false);
        overlay = overlayObject->AddComponent<TutorialController>();
        overlay->foreground = &Rect("Foreground", {0, 0}, {1125, 2000})->GetGameObject();
        overlay->container = Image("Dimmer", overlay->foreground);
        overlay->container->GetGameObject().SetActive(false);
        engine::RectTransform* picture = Rect("Picture", {0, 0}, {1125, 2000}, overlay->foreground);
        picture->GetGameObject().AddComponent<engine::UiImage>();
        overlay->meshImage = picture->GetGameObject().AddComponent<engine::CameraImage>();
        overlay->camera = scene.CreateObject("OverlayCamera")->AddComponent<engine::Camera>();
        overlay->teacher = scene.CreateObject("Teacher");
        overlay->teacherAnimator = overlay->teacher->AddComponent<TeacherAnimator>();
        engine::RectTransform* cloud = Rect("Cloud", {0, 0}, {500, 400}, overlay->foreground);
        overlay->speechCloud = cloud->GetGameObject().AddComponent<engine::UiImage>();
        cloud->GetGameObject().AddComponent<Tessellation>();
        overlay->speechCloudText = Label("CloudText", {0, 0}, {480, 380}, &cloud->GetGameObject());
    }
    // The overlay starts hidden, as in the game, and has run its first frame.
    void ActivateOverlay() {
        overlay->foreground->SetActive(false);
        overlayObject->SetActive(true);
        Frames(1);
    }

    // A full-screen image under `parent`.
    engine::UiImage* Image(const std::string& name, engine::GameObject* parent, bool active = true) {
        auto* image = Rect(name, {0, 0}, {1125, 2000}, parent)->GetGameObject().AddComponent<engine::UiImage>();
        image->GetGameObject().SetActive(active);
        return image;
    }

    engine::GameObject* overlayObject = nullptr;
    TutorialController* overlay = nullptr;
};

}  // namespace game
