/*
 * Keeps a button's label in step with a feature's time events while the button is active. Use and
 * OnEnable may come in either order: both lead to Listen, which subscribes once it has a feature,
 * and OnDisable unsubscribes. A listener id of 0 means not subscribed.
 */
#include "game/ui/DoubleMoneyButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bonuses/DoubleMoneyFeature.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"

namespace game {

void DoubleMoneyButton::Init(std::function<void()> onClick) {
    if (button && onClick) button->onClick.AddListener(std::move(onClick));
}

void DoubleMoneyButton::Start() { Localize(); }

void DoubleMoneyButton::Localize() {
    if (!timer || !Controller::localization) return;
    timer->SetText(std::string("5") + Localization::SPACE + Controller::localization->MIN);
}

void DoubleMoneyButton::OnEnable() {
    if (button) button->interactable = true;
    Listen();
}

// The feature is given after the scene is built: the button listens from then on, and shows at
// once what runs.
void DoubleMoneyButton::Use(DoubleMoneyFeature* doubleMoney) {
    // The old feature's listener must go before the pointer is replaced, or it could no longer be
    // removed. Passing null just detaches the button.
    OnDisable();
    feature = doubleMoney;
    if (GetGameObject().ActiveInHierarchy()) Listen();
}

void DoubleMoneyButton::Listen() {
    // Guards against a second subscription, which would leave the first id lost.
    if (!feature || listener) return;
    listener = feature->OnTime.AddListener([this](float progress, const std::string& time) { OnTime(progress, time); });
    if (feature->isEnabled) OnTime(feature->GetProgress(), feature->GetTimeString());
}

void DoubleMoneyButton::OnDisable() {
    if (feature && listener) feature->OnTime.RemoveListener(listener);
    listener = 0;
}

void DoubleMoneyButton::OnTime(float progress, const std::string& time) {
    if (!timer) return;
    if (progress > 0) {
        if (!timer->GetGameObject().ActiveSelf()) timer->GetGameObject().SetActive(true);
        timer->SetText(time);
    } else {
        // Progress at zero means the time has run out, so the offer comes back.
        Localize();
    }
}

}  // namespace game
