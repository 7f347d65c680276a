/*
 * Keeps the overlay for one holder at a time and queues the routines that ask for it while it is
 * taken. Do starts a routine or stores it; the running one calls Initialize to set up the layer,
 * fades the dimmer in and out around its show, and ends with Release, which starts the next stored
 * one. isBusy and actions carry this state: actions holds something only while isBusy is true. The
 * dimmer fades also switch the ambient music and the timed features, so a FadeIn needs a later
 * FadeOut or FadeOutRoutine.
 */
#include "game/ui/TutorialController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/AmbientMusic.h"
#include "game/ui/TeacherAnimator.h"
#include "game/ui/UIController.h"

namespace game {

TutorialController::TutorialController() { Controller::tutorial = this; }

TutorialController::~TutorialController() {
    // A newer controller may have registered itself since, and its pointer must outlast this one.
    if (Controller::tutorial == this) Controller::tutorial = nullptr;
}

void TutorialController::Start() {
    if (camera) camera->SetEnabled(false);  // it draws only while the overlay is held
}

void TutorialController::Do(engine::Routine routine) {
    if (isBusy) {
        actions.push_back(std::move(routine));
        return;
    }
    isBusy = true;  // the scene holds the overlay from its start
    StartRoutine(std::move(routine));
}

void TutorialController::Initialize(bool showTeacher) {
    isBusy = true;
    if (foreground) foreground->SetActive(true);
    if (camera) {
        camera->GetTransform().SetPosition(CAMERA_POSITION);
        glm::ivec2 screen = engine::Camera::ScreenSize();
        // The size is half the view's height, so multiplying by height over width keeps the
        // visible width at REFERENCE_WIDTH / STAGE_UNIT units on every shape of screen. A screen
        // twice as tall as wide gets REFERENCE_WIDTH / 100. A width of zero cannot be divided by,
        // so the size then stays as it was.
        if (screen.x > 0) {
            camera->orthographicSize = engine::Canvas::REFERENCE_WIDTH / (2.0f * STAGE_UNIT) * screen.y / screen.x;
        }
        // A second Initialize by the same holder keeps the one picture it has.
        if (meshImage && !meshImage->Texture()) meshImage->Attach(*camera);
    }
    if (meshImage) {
        if (auto* image = meshImage->GetComponent<engine::UiImage>()) image->alpha = 1;
    }
    if (speechCloud) speechCloud->GetGameObject().SetActive(false);
    if (teacher) teacher->SetActive(showTeacher);
}

void TutorialController::Release() {
    if (meshImage) meshImage->Detach();
    if (foreground) foreground->SetActive(false);
    isBusy = false;
    if (actions.empty()) return;
    // The routine leaves the queue and isBusy is set before it starts, so a Do or Release it makes
    // itself meets a queue that has already moved on.
    engine::Routine next = std::move(actions.front());
    actions.pop_front();
    isBusy = true;
    StartRoutine(std::move(next));
}

engine::Tween TutorialController::FadeDimmer(float to) {
    // A fade still running would go on writing the same alpha against the new one.
    dimmerTween.Kill();
    dimmerTween = UiShortcuts::DOFade(*container, to, FADE_TIME);
    return dimmerTween;
}

void TutorialController::FadeIn() {
    if (container) {
        container->GetGameObject().SetActive(true);
        container->alpha = 0;
        FadeDimmer(DIMMER_ALPHA);
    }
    if (Controller::ambient) Controller::ambient->TurnDown();
    if (Controller::levels) Controller::levels->PauseTimeDependentFeatures();
}

void TutorialController::FadeOut(bool disable) {
    if (container) {
        engine::GameObject* dimmer = &container->GetGameObject();
        FadeDimmer(0).OnComplete([dimmer, disable] {
            if (disable) dimmer->SetActive(false);
        });
    }
    if (Controller::ambient) Controller::ambient->TurnUp();
    if (Controller::levels) Controller::levels->ResumeTimeDependentFeatures();
}

engine::Routine TutorialController::FadeOutRoutine() {
    if (Controller::ambient) Controller::ambient->TurnUp();
    if (Controller::levels) Controller::levels->ResumeTimeDependentFeatures();
    if (!container) co_return;
    co_await engine::WaitForCompletion(FadeDimmer(0));
}

// The test is on the object, not the alpha: it ends after FadeOut(true), but would wait on after
// FadeOutRoutine, which leaves the object active.
engine::Routine TutorialController::WaitForHiding() {
    while (container && container->GetGameObject().ActiveInHierarchy()) co_await engine::NextFrame();
}

engine::Routine TutorialController::CheckDisplayingMenus() {
    auto shown = [] {
        bool menus = Controller::ui && Controller::ui->AreUpgradesOrMapOrBuildMenusShown();
        bool scroll = Controller::levels && Controller::levels->IsScrollMode();
        return menus || scroll;
    };
    while (shown()) co_await engine::NextFrame();
}

void TutorialController::ShowParticles() {
    for (engine::GameObject* effect : particles) {
        // HideParticles leaves the effects at scale zero, so the size is restored before they are
        // shown again.
        effect->GetTransform().SetLocalScale(glm::vec3(1.0f));
        effect->SetActive(true);
    }
}

void TutorialController::HideParticles() {
    for (engine::GameObject* effect : particles) {
        engine::Tween::Scale(effect->GetTransform(), 0.0f, FADE_TIME).OnComplete([effect] { effect->SetActive(false); });
    }
}

float TutorialController::CanvasScale() const {
    // Without a canvas above the dimmer the scale of 1 makes a canvas unit equal to a pixel.
    const engine::Canvas* canvas = container ? container->GetGameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void TutorialController::HideTeacher() {
    if (teacherAnimator) teacherAnimator->SetTrigger("ActionsNothing");
}

}  // namespace game
