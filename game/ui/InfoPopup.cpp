/*
 * Runs one reusable popup through its showings. Show stores the content and the closing action,
 * fills the parts and pops the panel in; a tap goes through Press to the choice with the same
 * index, and Hide shrinks the panel and then calls the closing action. `shown` turns false as soon
 * as hiding starts, and `showing` tells one showing from the next, so delayed work can see whether
 * its popup is still up.
 */
#include "game/ui/InfoPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/scene/SoundController.h"

namespace game {

// Show calls this as well, as it may come before the engine's own Start; `wired` keeps the
// listeners from being added twice, which would make one tap press twice.
void InfoPopup::Start() {
    if (wired) return;
    wired = true;
    for (int i = 0; i < BUTTONS; ++i) {
        if (buttons[static_cast<size_t>(i)]) buttons[static_cast<size_t>(i)]->onClick.AddListener([this, i] { Press(i); });
    }
}

// Without a reward text the popup's own position is used.
glm::vec2 InfoPopup::RewardPoint() const {
    const engine::Component* at = reward ? static_cast<const engine::Component*>(reward) : this;
    return glm::vec2(at->GetTransform().Position());
}

// Each showing reuses the same parts, so whatever an earlier one hid, switched off or scaled is
// set again here. Choices beyond BUTTONS get no button.
void InfoPopup::Fill(const Content& shownContent) {
    if (title) title->SetText(shownContent.title);
    if (header) header->color = shownContent.header;
    if (icon) {
        icon->sprite = shownContent.icon;
        icon->GetGameObject().SetActive(shownContent.icon != nullptr);
    }
    if (body) body->SetText(shownContent.body);
    if (reward) {
        reward->SetText(shownContent.reward);
        reward->GetGameObject().SetActive(!shownContent.reward.empty());
    }
    for (int i = 0; i < BUTTONS; ++i) {
        engine::Button* button = buttons[static_cast<size_t>(i)];
        if (!button) continue;
        bool used = i < static_cast<int>(shownContent.choices.size());
        engine::GameObject& object = button->GetGameObject();
        object.SetActive(used);
        if (!used) continue;
        const Choice& choice = shownContent.choices[static_cast<size_t>(i)];
        button->interactable = true;
        if (labels[static_cast<size_t>(i)]) labels[static_cast<size_t>(i)]->SetText(choice.label);
        // A look without a sprite leaves the face as it was.
        if (auto* face = button->GetComponent<engine::UiImage>(); face && looks[static_cast<size_t>(choice.look)]) {
            face->sprite = looks[static_cast<size_t>(choice.look)];
        }
        if (choice.delay > 0) {
            // With a delay of 1 the button is at full size after 1.3 seconds. It is active from
            // the start, so ShownButtons counts it during the wait.
            object.GetTransform().SetLocalScale(glm::vec3(0.0f));
            engine::Tween::Scale(object.GetTransform(), 1.0f, 0.3f).SetDelay(choice.delay).SetEase(engine::Ease::OUT_BACK);
        } else {
            object.GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
    }
}

void InfoPopup::Show(Content shownContent, std::function<void()> onClosed) {
    Start();
    content = std::move(shownContent);
    closed = std::move(onClosed);
    shown = true;
    ++showing;
    Fill(content);
    GetGameObject().SetActive(true);
    Extensions::Stop(&scaleTween);
    GetTransform().SetLocalScale(glm::vec3(0.8f));
    scaleTween = engine::Tween::Scale(GetTransform(), 1.0f, 0.4f).SetEase(engine::Ease::OUT_BACK);
    if (Controller::sound) Controller::sound->PlayOpenMenu();
}

// A press switches every button off at once, so a second tap (or a tap on another button) while
// the caller acts or the popup hides reaches nothing. A popup left open by its caller (a video not
// watched to the end, a claim refused) takes presses again a moment later.
void InfoPopup::Press(int index) {
    if (!shown || index >= static_cast<int>(content.choices.size())) return;
    // A copy, because the press may call Show and replace `content` while its own function is
    // still running.
    Choice choice = content.choices[static_cast<size_t>(index)];
    SetButtonsInteractable(false);
    if (choice.press) choice.press(RewardPoint());
    if (choice.closes) {
        Hide();
        return;
    }
    uint64_t pressedIn = showing;
    engine::Tween::DelayedCall(REOPEN_DELAY, [this, pressedIn] {
        // If showing 4 was pressed and the popup is by now in showing 5, the numbers differ and
        // nothing is switched on.
        if (shown && showing == pressedIn) SetButtonsInteractable(true);
    });
}

void InfoPopup::SetButtonsInteractable(bool on) {
    for (engine::Button* button : buttons) {
        if (button) button->interactable = on;
    }
}

void InfoPopup::PressButton(int index) {
    // `at` throws for an index outside 0 to BUTTONS - 1.
    engine::Button* button = buttons.at(static_cast<size_t>(index));
    if (button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable()) Press(index);
}

int InfoPopup::ShownButtons() const {
    int shownButtons = 0;
    for (engine::Button* button : buttons) shownButtons += button && button->GetGameObject().ActiveSelf();
    return shownButtons;
}

glm::vec2 InfoPopup::ButtonPoint(int index) const {
    engine::Button* button = buttons.at(static_cast<size_t>(index));
    const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->ScreenRect().Center() : glm::vec2(0.0f);
}

void InfoPopup::Hide() {
    if (!shown) return;
    shown = false;
    SetButtonsInteractable(false);
    if (Controller::sound) Controller::sound->PlayCloseMenu();
    Extensions::Stop(&scaleTween);
    engine::GameObject* popup = &GetGameObject();
    scaleTween = engine::Tween::Scale(GetTransform(), 0.0f, 0.3f).SetEase(engine::Ease::IN_BACK).OnComplete([this, popup] {
        popup->SetActive(false);
        // The action is moved out and cleared before it is called, since it may let the next popup
        // in and so call Show on this same object. Clearing it or switching the object off
        // afterwards would undo that new showing.
        std::function<void()> ended = std::move(closed);
        closed = nullptr;
        if (ended) ended();
    });
}

}  // namespace game
