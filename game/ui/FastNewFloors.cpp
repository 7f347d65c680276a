/*
 * Spreads a list of floor types over a fixed row of buttons and keeps one shared price label under
 * a closed type's button. A new list redraws the whole row, while the smaller updates look for the
 * buttons that already show a given type. The last locked button and the last written price are
 * remembered between calls, so the label is moved or rewritten only on a change.
 */
#include "game/ui/FastNewFloors.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/ui/FastNewFloor.h"
#include "game/ui/InterfaceSprites.h"

namespace game {

FastNewFloors::FastNewFloors(engine::Text* priceText) : priceText(priceText) {
    // The whole label is moved and hidden, not just its text, so the parent's rect is kept;
    // without a text or a parent, price stays null and the label methods do nothing.
    engine::GameObject* label = priceText ? priceText->GetGameObject().Parent() : nullptr;
    price = label ? label->GetComponent<engine::RectTransform>() : nullptr;
}

std::vector<engine::GameObject*> FastNewFloors::GetVisible() const {
    std::vector<engine::GameObject*> visible;
    for (FastNewFloor* button : buttons) {
        if (button && button->GetGameObject().ActiveSelf() && button->Type() && button->Type()->isOpen) {
            visible.push_back(&button->GetGameObject());
        }
    }
    return visible;
}

void FastNewFloors::ShowItem(FastNewFloor& button, TypeFloor* type) {
    if (type->index < 0) {
        // The odd floor: the offer's own picture, always in colour.
        const LevelsController* levels = Controller::levels;
        button.UpdateItem(type, levels ? InterfaceSprites::Get(levels->nextOddFloor.iconSprite) : nullptr, nullptr);
        return;
    }
    const FloorIcons& icons = InterfaceSprites::Floor(type->index);
    button.UpdateItem(type, icons.medium, icons.mediumBw);
}

void FastNewFloors::UpdateButtonsBySortedTypes(const std::array<TypeFloor*, COUNT>& types) {
    bool anyClosed = false;
    for (int i = 0; i < COUNT; ++i) {
        FastNewFloor* button = buttons[static_cast<size_t>(i)];
        if (!button) continue;
        TypeFloor* type = types[static_cast<size_t>(i)];
        if (!type) {
            button->GetGameObject().SetActive(false);
            continue;
        }
        button->GetGameObject().SetActive(true);
        ShowItem(*button, type);
        if (!type->isOpen) {
            // With several closed types each one takes the label in turn, so it ends under the
            // last: closed types in slots 2 and 4 leave it at slot 4.
            anyClosed = true;
            lastLocked = button;
            UpdateLabel();
        }
    }
    if (!anyClosed) HideNextForUnlock();
}

void FastNewFloors::UpdateItem(TypeFloor* type) {
    for (FastNewFloor* button : buttons) {
        if (button && button->Type() == type) ShowItem(*button, type);
    }
}

void FastNewFloors::UpdateCanBuy(int type) {
    for (FastNewFloor* button : buttons) {
        if (button && button->Type() && button->Type()->index == type) {
            button->UpdateCanBuy();
            // Stops at the first match, unlike UpdateItem, which goes through the whole row.
            return;
        }
    }
}

void FastNewFloors::UpdateNextForUnlock(TypeFloor* type) {
    // The label stays only if the given type is the one on the remembered button; another type
    // hides it.
    if (lastLocked && lastLocked->Type() == type) {
        lastLocked->UpdateCanBuy();
        UpdateLabel();
        return;
    }
    HideNextForUnlock();
}

void FastNewFloors::HideNextForUnlock() {
    if (price && price->GetGameObject().ActiveSelf()) price->GetGameObject().SetActive(false);
}

bool FastNewFloors::IsLabelShown() const { return price && price->GetGameObject().ActiveSelf(); }

void FastNewFloors::UpdateLabel() {
    if (!price || !lastLocked) return;
    engine::GameObject& label = price->GetGameObject();
    if (!label.ActiveSelf()) label.SetActive(true);
    if (label.Parent() != &lastLocked->GetGameObject()) {
        label.SetParent(&lastLocked->GetGameObject(), false);
        price->SetAnchoredPosition({0.0f, LABEL_Y});
    }
    double shown = lastLocked->Type()->price;
    // The starting value of -1 differs from any price of zero or more, so the first such price is
    // written.
    if (shown == lastLockedPrice) return;
    lastLockedPrice = shown;
    priceText->SetText("<sprite=0>" + Extensions::ToKMB(shown));
}

}  // namespace game
