/*
 * Drives a floating amount through showing, fading and switching off, with its icon kept in step.
 * OnEnable resets the whole state, so a pooled object can be used again by activating it. Setup
 * and OnEnable both create a missing icon, so either may come first.
 */
#include "game/ui/TextPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Extensions.h"
#include "game/ui/TextPointIcon.h"

namespace game {

engine::Text& TextPoint::Label() {
    if (!text) text = GetComponent<engine::Text>();
    return *text;
}

void TextPoint::Setup(double value, int sprite) {
    Label().SetText(Extensions::ToKMB(value));
    if (!icon) MakeIcon();
    if (icon) icon->SetSprite(sprite);
}

void TextPoint::MakeIcon() {
    engine::GameObject* parent = GetGameObject().Parent();
    engine::GameObject* grandparent = parent ? parent->Parent() : nullptr;
    // Without a template or a suitable parent no icon is made; the number floats alone and a later
    // Setup or OnEnable tries again.
    if (!textPointIconPrefab || !grandparent || grandparent->ChildCount() == 0) return;
    engine::GameObject* made = GetScene().Instantiate(*textPointIconPrefab, &grandparent->GetChild(0));
    icon = made->GetComponent<TextPointIcon>();
}

void TextPoint::OnEnable() {
    rect = GetComponent<engine::RectTransform>();
    alpha = 1;
    time = SHOW_TIME;
    step = CoinAnimationStep::SHOW;
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (!icon) MakeIcon();
    if (icon) {
        icon->GetGameObject().SetActive(true);
        PlaceIcon();
    }
    SetAlpha(1);
}

void TextPoint::OnDisable() {
    // The icon hangs under another parent, so it can be destroyed before this text.
    if (icon && !icon->IsDestroyed()) icon->GetGameObject().SetActive(false);
}

void TextPoint::PlaceIcon() {
    if (!icon) return;
    if (auto* iconRect = icon->GetComponent<engine::RectTransform>()) iconRect->SetPosition(GetTransform().Position());
}

void TextPoint::SetAlpha(float value) {
    Label().alpha = value;
    if (icon) icon->SetAlpha(value);
}

void TextPoint::Update() {
    float delta = engine::Time::DeltaTime();
    if (rect) rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(0.0f, RISE_SPEED * delta));
    // Placed after the text has moved, so the icon does not trail by a frame.
    PlaceIcon();
    if (step == CoinAnimationStep::SHOW) {
        time -= delta;
        if (time < 0) step = CoinAnimationStep::HIDING;
    } else if (step == CoinAnimationStep::HIDING) {
        alpha -= FADE_SPEED * delta;
        if (alpha < 0) {
            step = CoinAnimationStep::HIDE;
            GetGameObject().SetActive(false);
            // Returns before a negative alpha reaches the label and icon.
            return;
        }
        SetAlpha(alpha);
    }
}

}  // namespace game
