/*
 * Keeps the visible side buttons in a list without gaps and gives each its height by its place.
 * Showing and hiding only mark the list as changed; LateUpdate then tidies it once, however many
 * buttons changed in that frame.
 */
#include "game/ui/SideButtons.h"

#include "engine/core/GameObject.h"
#include "game/ui/SideButton.h"

namespace game {

void SideButtons::Start() {
    for (engine::GameObject* child : GetGameObject().Children()) {
        SideButton* button = child->GetComponent<SideButton>();
        if (!button) button = child->AddComponent<SideButton>();
        button->OnVisible = [this](SideButton& shown, bool visible) { OnVisible(shown, visible); };
        // A child shown before the listener was set has not been reported, so it is added by hand.
        if (child->ActiveSelf()) Push(*button);
    }
}

void SideButtons::OnVisible(SideButton& button, bool visible) {
    if (visible) {
        Push(button);
    } else {
        Pop(button);
    }
}

void SideButtons::Push(SideButton& button) {
    for (SideButton*& place : buttons) {
        if (!place) {
            place = &button;
            isNeedTighten = true;
            return;
        }
    }
}

void SideButtons::Pop(SideButton& button) {
    for (SideButton*& place : buttons) {
        if (place == &button) {
            place = nullptr;
            isNeedTighten = true;
            return;
        }
    }
}

void SideButtons::LateUpdate() {
    if (!isNeedTighten) return;
    isNeedTighten = false;
    Tighten();
}

void SideButtons::Tighten() {
    int i = 0;
    while (i < COUNT && buttons[static_cast<size_t>(i)]) {
        buttons[static_cast<size_t>(i)]->EnsureY(Position(i));
        ++i;
    }
    // `i` is the first free place and `j` looks for buttons beyond it. With A, empty, C the loop
    // moves C to place 1, and 2 becomes the next free place.
    for (int j = i + 1; j < COUNT; ++j) {
        SideButton* button = buttons[static_cast<size_t>(j)];
        if (!button) continue;
        button->EnsureY(Position(i));
        buttons[static_cast<size_t>(i)] = button;
        buttons[static_cast<size_t>(j)] = nullptr;
        ++i;
    }
}

}  // namespace game
