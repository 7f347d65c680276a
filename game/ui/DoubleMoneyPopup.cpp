/*
 * Shows a feature's remaining time as a bar and a text, and lets the player start the feature from
 * a button. Bind collects the parts and wires the buttons, Use gives the feature, and Show
 * activates the panel, upon which OnEnable subscribes to the time events and slides it in. Hide
 * slides it out and then calls the callback that Show was given.
 */
#include "game/ui/DoubleMoneyPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonuses/DoubleMoneyFeature.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/scene/SoundController.h"
#include "game/services/Ad.h"
#include "game/ui/MenuParts.h"

namespace game {

DoubleMoneyPopup& DoubleMoneyPopup::Bind(engine::GameObject& panel, std::function<void()> closeClicked) {
    auto* popup = panel.AddComponent<DoubleMoneyPopup>();
    popup->slide.rect = &MenuPart<engine::RectTransform>(panel, "");
    popup->doubleRevenueText = &MenuPart<engine::Text>(panel, "Header/Title");
    popup->talkText = &MenuPart<engine::Text>(panel, "Talk");
    popup->timeText = &MenuPart<engine::Text>(panel, "Bar/Time");
    popup->fill = &MenuPart<engine::RectTransform>(panel, "Bar/Fill");
    popup->maxTimeText = &MenuPart<engine::Text>(panel, "MaxTime");
    popup->button = &MenuPart<engine::Button>(panel, "Button");
    popup->buttonText = &MenuPart<engine::Text>(panel, "Button/Label");
    popup->close = &MenuPart<engine::Button>(panel, "Close");
    popup->button->onClick.AddListener([popup] { popup->Activate(); });
    popup->close->onClick.AddListener(std::move(closeClicked));
    return *popup;
}

void DoubleMoneyPopup::Use(DoubleMoneyFeature* doubleMoney) {
    // Drops the old feature's listener while its pointer is still known. The new feature is
    // listened to from the next OnEnable on, so it should be given before the popup is shown.
    OnDisable();
    feature = doubleMoney;
}

void DoubleMoneyPopup::Start() { Localize(); }

void DoubleMoneyPopup::Localize() {
    const Localization* texts = Controller::localization;
    if (!texts) return;
    const Localization& words = *texts;
    if (doubleRevenueText) doubleRevenueText->SetText(words["double_revenue"]);
    if (maxTimeText) {
        maxTimeText->SetText(words["max_cumulative_time_text"] + " <color=#46B4F5>" + words["max_cumulative_time_time"]);
    }
    if (buttonText) buttonText->SetText(words["double_revenue_button_text"]);
    if (talkText) talkText->SetText(words["double_revenue_promo"]);
}

void DoubleMoneyPopup::Show(std::function<void()> onClosed) {
    closed = std::move(onClosed);
    shown = true;
    // Hide switches the close button off, so each showing has to switch it on again.
    if (close) close->interactable = true;
    GetGameObject().SetActive(true);
}

void DoubleMoneyPopup::OnEnable() {
    if (feature) {
        // Brings the bar and text up to date at once, without waiting for the next time event.
        UpdateTime(feature->GetProgress(), feature->GetTimeString());
        listener = feature->OnTime.AddListener([this](float progress, const std::string& time) { UpdateTime(progress, time); });
    }
    PopupMotion::RiseIn(slide, LOW_Y, SHOW_TIME);
}

void DoubleMoneyPopup::OnDisable() {
    if (feature && listener) feature->OnTime.RemoveListener(listener);
    listener = 0;
}

void DoubleMoneyPopup::Activate() {
    if (!shown || !feature) return;
    // Remembered so that Hide knows to cancel the ad; a popup closed without a press of the button
    // leaves the ads alone.
    isVideoAsked = true;
    feature->Activate();
    if (Controller::sound) Controller::sound->PlaySettings();
}

// The popup goes once per showing: a second tap on its close button while it shrinks does nothing.
void DoubleMoneyPopup::Hide() {
    if (!shown) return;
    shown = false;
    if (close) close->interactable = false;
    // Reads and clears the flag in one step, so the next showing starts without it.
    if (std::exchange(isVideoAsked, false)) Ad::Cancel();
    PopupMotion::SinkAway(slide, LOW_Y, HIDE_TIME, [this] {
        // Called when the motion has ended. The member is emptied before the call, so a callback
        // that shows the popup again can store a new one without losing it.
        if (auto done = std::exchange(closed, nullptr)) done();
    });
}

void DoubleMoneyPopup::UpdateTime(float progress, const std::string& time) {
    if (fill) {
        engine::GameObject& bar = fill->GetGameObject();
        if (progress > 0) {
            // Whether the bar is active doubles as the memory of the last state, so the text's
            // colour is parsed and set only when the time starts or runs out, not at every event.
            if (!bar.ActiveSelf()) {
                if (timeText) timeText->color = engine::Color::Parse(TIME_COLOR);
                bar.SetActive(true);
            }
            // The width runs from startFill up to startFill + maxFill; progress 0.5 gives
            // startFill plus half of maxFill. The height is kept.
            fill->SetSizeDelta({startFill + maxFill * progress, fill->SizeDelta().y});
        } else if (bar.ActiveSelf()) {
            if (timeText) timeText->color = engine::Color::Parse(EMPTY_COLOR);
            bar.SetActive(false);
        }
    }
    if (timeText) timeText->SetText(time);
}

}  // namespace game
