/*
 * Plays a hint of about 7.7 seconds with two hands: they move apart and back together, then one
 * fades and the other moves up and down. StartScrollTutorial starts the routine, which makes both
 * hands beside the dimmer, gives the moves time with fixed pauses and checks scroll mode after all
 * but the last pause. When the mode is off at a check, the hands that are left are destroyed and
 * the hint ends.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/ui/TutorialController.h"

namespace game {
namespace {

bool ScrollModeOn() { return Controller::levels && Controller::levels->IsScrollMode(); }

engine::Tween MoveTo(engine::GameObject& hand, glm::vec2 to) {
    auto* rect = hand.GetComponent<engine::RectTransform>();
    return engine::Tween::To<glm::vec2>([rect] { return rect->AnchoredPosition(); },
                                        [rect](const glm::vec2& at) { rect->SetAnchoredPosition(at); }, to, 1.0f)
        .SetTarget(&hand);
}

engine::Tween FadeAway(engine::GameObject& hand) {
    auto* group = hand.AddComponent<engine::CanvasGroup>();
    return engine::Tween::To(&group->alpha, 0.0f, 0.2f).SetTarget(&hand);
}

}  // namespace

void TutorialController::StartScrollTutorial() { StartRoutine(StartScrollRoutine()); }

engine::Routine TutorialController::StartScrollRoutine() {
    // Beside the overlay, not on it: the hint takes no dimmer and blocks no scene.
    engine::GameObject* parent = container ? container->GetGameObject().Parent() : nullptr;
    if (!handTemplate || !parent) co_return;
    engine::Scene& scene = GetScene();
    engine::GameObject* left = scene.Instantiate(*handTemplate, parent);
    engine::GameObject* right = scene.Instantiate(*handTemplate, parent);
    left->GetTransform().SetLocalScale({-1, 1, 1});
    left->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-300, 0});
    right->GetComponent<engine::RectTransform>()->SetAnchoredPosition({300, 0});
    // The pointers are captured by reference, so this sees left become null once that hand is gone
    // and does not destroy it twice.
    auto end = [&] {
        if (left) scene.Destroy(left);
        if (right) scene.Destroy(right);
    };
    co_await engine::WaitForSeconds(0.5f);
    if (!ScrollModeOn()) co_return end();
    MoveTo(*right, {500, 0});
    MoveTo(*left, {-500, 0});
    // The moves take 1 second, so the hands rest apart for one more before they return.
    co_await engine::WaitForSeconds(2.0f);
    if (!ScrollModeOn()) co_return end();
    MoveTo(*right, {300, 0});
    MoveTo(*left, {-300, 0});
    co_await engine::WaitForSeconds(1.0f);
    if (!ScrollModeOn()) co_return end();
    FadeAway(*left);
    right->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -200});
    co_await engine::WaitForSeconds(1.0f);
    if (!ScrollModeOn()) co_return end();
    scene.Destroy(left);
    left = nullptr;
    MoveTo(*right, {0, 200});
    co_await engine::WaitForSeconds(2.0f);
    if (!ScrollModeOn()) co_return end();
    MoveTo(*right, {0, -200});
    // No check follows this pause: the hint is at its end, and the fade and the destruction below
    // come in either case.
    co_await engine::WaitForSeconds(1.0f);
    co_await engine::WaitForCompletion(FadeAway(*right));
    scene.Destroy(right);
}

}  // namespace game
