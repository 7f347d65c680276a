/*
 * Shows a short toast for a refusal or a bought boost. Each Show method writes its text and then
 * calls StartToast, which plays one reusable tween sequence. The sequence is built on first use
 * and kept, so later toasts only restart it.
 */
#include "game/ui/NotEnoughPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/scene/SoundController.h"

namespace game {

void NotEnoughPopup::ShowCoins() { ShowKey("not_enough_coins"); }

void NotEnoughPopup::ShowQueue() { ShowKey("queue_full"); }

void NotEnoughPopup::ShowBoostActivated() { ShowKey("boost_activated"); }

void NotEnoughPopup::ShowKey(const char* key) {
    if (text) text->SetText((*Controller::localization)[key]);
    StartToast();
}

// The same index picks the icon in both sprite sheets. The held amount is tinted and the needed
// one keeps the text's own colour.
std::string NotEnoughPopup::ResourcesText(int index, double count, double need) {
    const Localization& words = *Controller::localization;
    std::string i = std::to_string(index);
    return words["not_enough"] + " <sprite=\"resources_icons\" index=" + i + "><color=#f55>" +
           Extensions::ToKMB(count) + "</color>/" + Extensions::ToKMB(need) + "\n" + words["try_to_build"] +
           " <size=50><sprite=\"floors_icons\" index=" + i + "></size>";
}

void NotEnoughPopup::ShowResources(int index, double count, double need) {
    if (text) text->SetText(ResourcesText(index, count, need));
    StartToast();
}

engine::TweenSequence& NotEnoughPopup::Animation() {
    if (tween.IsActive()) return tween;
    engine::Transform& transform = GetTransform();
    engine::GameObject* self = &GetGameObject();
    tween = engine::TweenSequence::Create();
    // The steps add up to DURATION: 0.3 + 1.0 + 0.2 = 1.5 s.
    tween.Append(engine::Tween::Scale(transform, 1.0f, 0.3f).SetEase(engine::Ease::OUT_BACK))
        .AppendInterval(1.0f)
        .Append(engine::Tween::Scale(transform, 0.5f, 0.2f).SetEase(engine::Ease::IN_CUBIC))
        .AppendCallback([self] { self->SetActive(false); })
        .SetAutoKill(false)
        .SetTarget(self)
        .Pause();
    return tween;
}

void NotEnoughPopup::StartToast() {
    GetGameObject().SetActive(true);
    // The scale is set before the restart so that the pop grows from 0.8.
    GetTransform().SetLocalScale(glm::vec3(0.8f));
    Animation().Restart();
    if (Controller::sound) Controller::sound->PlayInactiveButton();
}

}  // namespace game
