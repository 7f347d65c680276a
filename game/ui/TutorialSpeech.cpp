/*
 * Shows the teacher's lines in a speech cloud, makes the pointer arrows and runs the offers with
 * buttons. ShowSpeechCloud pops the cloud in with a tween sequence whose last step starts Print,
 * which reveals the text letter by letter; HideSpeechCloud stops that sequence and shrinks the
 * cloud. The offer routines put buttons on the dimmer, wait frame by frame for a flag set by a
 * listener, and leave the answer in IsConfirmed, which is valid once the routine has ended.
 */
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/SoundController.h"
#include "game/services/Ad.h"
#include "game/services/Vibration.h"
#include "game/ui/TeacherAnimator.h"
#include "game/ui/Tessellation.h"
#include "game/ui/TutorialController.h"

namespace game {
namespace {

engine::RectTransform& RectOf(engine::Component& component) {
    return *component.GetComponent<engine::RectTransform>();
}

void SetWobble(engine::UiImage& cloud, bool on) {
    if (auto* wobble = cloud.GetComponent<Tessellation>()) wobble->isEnable = on;
}

}  // namespace

void TutorialController::ShowSpeechCloud(glm::vec2 position, glm::vec3 scale, glm::vec2 size, std::string text,
                                         float speed, float cloudSpeed) {
    if (!speechCloud || !speechCloudText) return;
    speechCloudText->SetText("");
    speechCloudText->maxVisibleCharacters = 0;
    engine::RectTransform& cloud = RectOf(*speechCloud);
    // A pop-in still running from an earlier call would keep scaling the cloud and then type its
    // old text over this one.
    cloudTweens.Kill();
    cloud.SetAnchoredPosition(position);
    speechCloud->GetGameObject().SetActive(true);
    speechCloud->GetTransform().SetLocalScale(scale);
    // The same scale on the text cancels the mirror: with x at -1 on both, the letters end at -1 *
    // -1 = 1.
    speechCloudText->GetTransform().SetLocalScale(scale);
    cloud.SetSizeDelta(size);
    speechCloud->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    engine::Transform& transform = speechCloud->GetTransform();
    // The pop-in starts from nothing and a quarter turn; the scale set above comes back as the
    // tween's end value.
    transform.SetLocalScale(glm::vec3(0.0f));
    transform.SetLocalRotation(engine::Rotation::FromEuler(0, 0, -90));
    engine::UiImage* shown = speechCloud;
    cloudTweens = engine::TweenSequence::Create();
    cloudTweens.Append(engine::Tween::Scale(transform, scale, cloudSpeed))
        .Join(engine::Tween::RotateLocal(transform, glm::vec3(0.0f), cloudSpeed).SetEase(engine::Ease::OUT_BACK))
        .AppendCallback([this, shown, text = std::move(text), speed] {
            SetWobble(*shown, true);
            typing = StartRoutine(Print(text, speed));
        })
        .SetTarget(&speechCloud->GetGameObject());
}

engine::Routine TutorialController::Print(std::string text, float speed) {
    speechCloudText->SetText(text);
    int length = speechCloudText->CharacterCount();  // code points, so every language types at one pace
    if (Controller::sound) Controller::sound->PlayDialog();
    // The bound is inclusive: step 0 shows nothing and step `length` shows the whole text. A text
    // of 20 characters at 0.015 takes 21 waits, at least 0.3 seconds.
    for (int i = 0; i <= length; ++i) {
        speechCloudText->maxVisibleCharacters = i;
        co_await engine::WaitForSeconds(speed);
    }
    if (teacherAnimator) teacherAnimator->SetTrigger("ShutUp");
    if (Controller::sound) Controller::sound->StopDialog();
}

void TutorialController::HideSpeechCloud(glm::vec2 move) {
    if (!speechCloud) return;
    // A cloud still popping in must not start to wobble and type once it is hidden.
    cloudTweens.Kill();
    engine::RectTransform& cloud = RectOf(*speechCloud);
    engine::UiImage* hidden = speechCloud;
    // The move is relative, so a direction of (-1, 0) carries the cloud 200 units to the left from
    // wherever it is. It ends at 0.15 seconds, before the shrink at 0.2, whose callback switches
    // the object off.
    engine::Tween::To<glm::vec2>([&cloud] { return cloud.AnchoredPosition(); },
                                 [&cloud](const glm::vec2& at) { cloud.SetAnchoredPosition(at); }, move * 200.0f, 0.15f)
        .SetRelative()
        .SetTarget(&speechCloud->GetGameObject());
    engine::Tween::Scale(speechCloud->GetTransform(), 0.0f, 0.2f).OnComplete([hidden] {
        SetWobble(*hidden, false);
        hidden->GetGameObject().SetActive(false);
    });
}

engine::UiImage* TutorialController::GetArrow() {
    engine::GameObject* arrow = GetScene().CreateObject("Arrow", &container->GetGameObject());
    arrow->AddComponent<engine::RectTransform>()->SetSizeDelta({160, 160});
    auto* image = arrow->AddComponent<engine::UiImage>();
    image->sprite = arrowSprite;
    // The arrow must not catch a press meant for the button it points at.
    image->raycastTarget = false;
    return image;
}

engine::TweenSequence TutorialController::PointerBounce(engine::RectTransform& arrow, bool alongX, float distance) {
    engine::RectTransform* rect = &arrow;
    glm::vec2 by = alongX ? glm::vec2(distance, 0.0f) : glm::vec2(0.0f, distance);
    // Four yoyo loops of 0.15 seconds go out, back, out and back, so the arrow is at its start
    // again when the pause begins; an odd count would leave it off by the distance. With the
    // pause, a cycle lasts 1.6 seconds.
    engine::Tween move = engine::Tween::To<glm::vec2>([rect] { return rect->AnchoredPosition(); },
                                                      [rect](const glm::vec2& at) { rect->SetAnchoredPosition(at); },
                                                      by, 0.15f)
                             .SetRelative()
                             .SetEase(engine::Ease::IN_SINE)
                             .SetLoops(4, engine::LoopType::YOYO);
    auto bounce = engine::TweenSequence::Create();
    bounce.Append(move).AppendInterval(1.0f).SetLoops(-1).SetTarget(&arrow.GetGameObject());
    return bounce;
}

engine::GameObject* TutorialController::MakeOfferButton(engine::GameObject& button, glm::vec2 at) {
    engine::GameObject* made = GetScene().Instantiate(button, &container->GetGameObject());
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
    return made;
}

engine::Routine TutorialController::ShowButtons(glm::vec2 delta, AdPlacement placement, std::string text,
                                                std::string noText) {
    bool finished = false, declined = false;
    auto alive = std::make_shared<bool>(true);  // the video may report after the offer ended
    engine::GameObject* watch = MakeOfferButton(*watchButtonTemplate, delta + glm::vec2(0, -450));
    // `finished` lives in this routine's frame, so the video's callback tests `alive` first and
    // touches `finished` only while the offer is open. A video that was not watched changes
    // nothing, and the offer goes on waiting.
    watch->GetComponent<engine::Button>()->onClick.AddListener([placement, alive, &finished] {
        Vibration::Accept();
        Ad::PlayReward(placement, [alive, &finished](bool watched) {
            if (*alive && watched) finished = true;
        });
    });
    watch->GetTransform().SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(watch->GetTransform(), 1.0f, 0.2f);
    if (auto* label = watch->GetComponentInChildren<engine::Text>()) label->SetText("<sprite=3> " + text);

    float extraTime = 2.0f;
    // This wait ends early when the video has been watched, and then no decline button is made.
    while (!finished && extraTime > 0) {
        extraTime -= engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    if (!finished) {
        engine::GameObject* decline = MakeOfferButton(*declineButtonTemplate, delta + glm::vec2(0, -640));
        auto* label = decline->GetComponent<engine::Text>();
        if (label) {
            label->SetText(noText);
            label->alpha = 0;
            UiShortcuts::DOFade(*label, 1.0f, 0.5f);
        }
        decline->GetComponent<engine::Button>()->onClick.AddListener([&declined] {
            declined = true;
            Ad::Cancel();
            Vibration::Deny();
        });
        while (!declined && !finished) co_await engine::NextFrame();
        GetScene().Destroy(decline);
    }
    *alive = false;
    watch->GetComponent<engine::Button>()->interactable = false;  // it ignores presses while it shrinks away
    engine::Tween::Scale(watch->GetTransform(), 0.0f, 0.2f).OnComplete([this, watch] { GetScene().Destroy(watch); });
    // `finished` decides alone: if both flags are set by the time the loop ends, the offer counts
    // as taken. The watch button is still shrinking at this point, and its tween destroys it
    // later.
    IsConfirmed = finished;
}

engine::Routine TutorialController::ShowButtons(glm::vec2 delta, AdPlacement placement, std::string text) {
    co_await ShowButtons(delta, placement, std::move(text), Controller::localization->NO_THANKS);
}

engine::Routine TutorialController::ShowFreeButtons(glm::vec2 delta, std::string text) {
    bool accepted = false;
    engine::GameObject* button = MakeOfferButton(*watchButtonTemplate, delta + glm::vec2(0, -450));
    button->GetComponent<engine::Button>()->onClick.AddListener([&accepted] {
        Vibration::Accept();
        accepted = true;
    });
    button->GetTransform().SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(button->GetTransform(), 1.0f, 0.2f);
    if (auto* label = button->GetComponentInChildren<engine::Text>()) label->SetText(text);
    while (!accepted) co_await engine::NextFrame();
    button->GetComponent<engine::Button>()->interactable = false;
    // Unlike the paid offer, this one ends only after its button has shrunk and been destroyed.
    co_await engine::WaitForCompletion(engine::Tween::Scale(button->GetTransform(), 0.0f, 0.2f));
    GetScene().Destroy(button);
    IsConfirmed = true;
}

engine::Routine TutorialController::ShowFreeButtons(glm::vec2 delta) {
    co_await ShowFreeButtons(delta, Controller::localization->WHY_NOT);
}

}  // namespace game
