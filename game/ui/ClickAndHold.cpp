/*
 * Turns the steps of a hold timer into a punch of the button and a call of onHold. Awake sets up
 * the timer, adding one if the object has none, and routes its steps to Step, while Update passes
 * a request to stop on to it.
 */
#include "game/ui/ClickAndHold.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoldRepeat.h"
#include "game/foundation/Controller.h"
#include "game/scene/SoundController.h"

namespace game {

void ClickAndHold::Awake() {
    button = GetComponent<engine::Button>();
    repeat = GetComponent<engine::HoldRepeat>();
    if (!repeat) repeat = GetGameObject().AddComponent<engine::HoldRepeat>();
    repeat->firstDelay = 0.5f;
    repeat->interval = 0.1f;
    repeat->onStep.AddListener([this] { Step(); });
}

bool ClickAndHold::interactable() const { return button && button->IsInteractable(); }

void ClickAndHold::SetInteractable(bool value) {
    if (button) button->interactable = value;
}

bool ClickAndHold::IsHold() const { return repeat && repeat->IsHolding(); }

void ClickAndHold::Update() {
    // A user asks for the hold to end: it ends at the next due repeat, which then does nothing.
    if (!shouldStop || !IsHold()) return;
    engine::Log::Info("should stop");
    // Cleared as it is passed on, so one request ends one hold.
    shouldStop = false;
    repeat->StopAtNextRepeat();
}

void ClickAndHold::Step() {
    // A punch lasts 0.2 s (0.1 s up, 0.1 s back) but steps come every 0.1 s, so the running one is
    // killed and the scale reset; otherwise punches would start from a half-grown button.
    tween.Kill();
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    tween = engine::Tween::Scale(GetTransform(), 1.08f, 0.1f)
                .SetEase(engine::Ease::IN_OUT_SINE)
                .SetLoops(2, engine::LoopType::YOYO)
                .SetTarget(&GetGameObject());
    if (!interactable()) {
        if (Controller::sound) Controller::sound->PlayInactiveButton();
        return;
    }
    onHold.Invoke();
}

}  // namespace game
