/*
 * Asks for consent and hands the one answer to the callback given to Show. Show wires the buttons,
 * stores the callback and activates the object, and OnEnable plays the opening. Accepting clears
 * `shown`, which makes further presses do nothing, calls the callback and starts the closing,
 * whose end deactivates the object.
 */
#include "game/ui/ConsentPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/UiShortcuts.h"
#include "game/services/Analytics.h"

namespace game {
void ConsentPopup::Start() {
    // Show calls Start itself so that the buttons work at once; the flag keeps another call from
    // adding the listeners twice.
    if (wired) return;
    wired = true;
    Localize();
    if (acceptButton) acceptButton->onClick.AddListener([this] { AcceptClicked(); });
    if (auto* link = linkText ? linkText->GetComponent<engine::Button>() : nullptr) {
        link->onClick.AddListener([this] { LinkClicked(); });
    }
}

void ConsentPopup::Localize() {
    const Localization* words = Controller::localization;
    if (!words) return;
    if (acceptText) acceptText->SetText((*words)["accept"]);
    if (updatedText) updatedText->SetText((*words)["terms_updated"]);
    if (continueText) continueText->SetText((*words)["continue_playing"]);
    if (linkText) linkText->SetText((*words)["terms_of_service"] + "\n" + (*words)["policy"]);
}

void ConsentPopup::Show(std::function<void(bool)> onAccepted) {
    Start();
    accepted = std::move(onAccepted);
    shown = true;
    GetGameObject().SetActive(true);
    Analytics::SendShowConsent();
}

void ConsentPopup::OnEnable() {
    Extensions::Stop(&scaleTween);
    GetTransform().SetLocalScale(glm::vec3(0.5f));
    scaleTween = engine::Tween::Scale(GetTransform(), 1.0f, 0.5f).SetEase(engine::Ease::OUT_BACK);
    if (!background) return;
    background->GetGameObject().SetActive(true);
    // The fade runs over the dimmer's own colour, which keeps the game faintly seen behind it.
    background->alpha = 0.0f;
    Extensions::Stop(&fadeTween);
    fadeTween = UiShortcuts::DOFade(*background, 1.0f, 0.3f);
}

// The dimmer is an object of its own, so it is switched off here to match OnEnable.
void ConsentPopup::OnDisable() {
    if (background) background->GetGameObject().SetActive(false);
}

// The answer goes out before the popup starts to close; presses while it closes reach nothing,
// so the answer is given once.
void ConsentPopup::AcceptClicked() {
    if (!shown) return;
    shown = false;
    if (acceptButton) acceptButton->interactable = false;
    // The callback is taken out of the member as it is called, so the popup does not hold on to it
    // or to what it captured.
    if (accepted) std::exchange(accepted, nullptr)(true);
    Hide();
    Analytics::SendUserConsent(true);
}

void ConsentPopup::LinkClicked() {
    if (shown && openUrl) openUrl(policyUrl);
}

void ConsentPopup::Hide() {
    Extensions::Stop(&fadeTween);
    if (background) fadeTween = UiShortcuts::DOFade(*background, 0.0f, 0.3f);
    Extensions::Stop(&scaleTween);
    engine::GameObject* popup = &GetGameObject();
    // The shrink and the fade run side by side for 0.3 s. The object has to stay active until the
    // shrink is done, and only then is the accept button made ready for another showing.
    scaleTween = engine::Tween::Scale(GetTransform(), 0.0f, 0.3f).SetEase(engine::Ease::IN_BACK).OnComplete([this, popup] {
        popup->SetActive(false);
        if (acceptButton) acceptButton->interactable = true;
    });
}

}  // namespace game
