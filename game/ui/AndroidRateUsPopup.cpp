/*
 * Runs a five-star prompt from opening to closing. Show wires the buttons, sets the scale to zero
 * and activates the object, whose OnEnable grows it back. Star presses go to ClickStar and the
 * close button to Hide; a fifth star passes through both. The shown flag gates presses and
 * closing, and growing and shrinking share scaleTween, so one stops the other.
 */
#include "game/ui/AndroidRateUsPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/services/Analytics.h"

namespace game {

void AndroidRateUsPopup::Start() {
    // Show calls this too, so it can run more than once; without the flag a press would reach two
    // listeners.
    if (wired) return;
    wired = true;
    Localize();
    for (int i = 0; i < STARS; ++i) {
        if (engine::Button* star = buttons[static_cast<size_t>(i)]) star->onClick.AddListener([this, i] { ClickStar(i + 1); });
    }
    if (button) button->onClick.AddListener([this] { Hide(); });
}

void AndroidRateUsPopup::Localize() {
    const Localization* words = Controller::localization;
    if (!words) return;
    if (rateUsTitle) rateUsTitle->SetText((*words)["love_our_game"]);
    if (rateUsDescription) rateUsDescription->SetText((*words)["rate_use_on_gp"]);
    if (buttonText) buttonText->SetText((*words)["not_now"]);
}

void AndroidRateUsPopup::Show(std::function<void()> onClosed) {
    Start();
    closed = std::move(onClosed);
    shown = true;
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    GetGameObject().SetActive(true);
    lastNumber = 0;
}

void AndroidRateUsPopup::OnEnable() {
    Extensions::Stop(&scaleTween);
    scaleTween = engine::Tween::Scale(GetTransform(), 1.0f, 0.3f).SetEase(engine::Ease::OUT_BACK);
}

void AndroidRateUsPopup::ClickStar(int number) {
    if (!shown) return;
    lastNumber = number;
    for (int i = 0; i < STARS; ++i) {
        engine::Button* star = buttons[static_cast<size_t>(i)];
        auto* image = star ? star->GetComponent<engine::UiImage>() : nullptr;
        // A press of star 3 lights indices 0 to 2 and darkens 3 and 4, so a lower choice also
        // undoes a higher one.
        if (image) image->sprite = i < number ? rateUsSprite : rateUsBlackSprite;
    }
    if (number == STARS) {
        if (openUrl) openUrl(STORE_PAGE + applicationId);
        Hide();
    }
    if (buttonText && Controller::localization) buttonText->SetText(Controller::localization->OK);
}

void AndroidRateUsPopup::Hide() {
    if (!shown) return;
    shown = false;
    Extensions::Stop(&scaleTween);
    engine::GameObject* popup = &GetGameObject();
    scaleTween = engine::Tween::Scale(GetTransform(), 0.0f, 0.3f).SetEase(engine::Ease::IN_BACK).OnComplete([this, popup] {
        popup->SetActive(false);
        // The member is emptied before the call, so an action that shows the popup again keeps the
        // one it has just stored.
        if (closed) std::exchange(closed, nullptr)();
    });
    Analytics::SendRateApp(lastNumber);
}

}  // namespace game
