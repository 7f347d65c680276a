/*
 * Reports a button's showing and hiding through OnVisible, and moves it to a given height by a
 * slide or, on the first move after it is shown, at once.
 */
#include "game/ui/SideButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SideButton::OnEnable() {
    if (OnVisible) OnVisible(*this, true);
    isEnableCurrentFrame = true;
}

void SideButton::OnDisable() {
    if (OnVisible) OnVisible(*this, false);
}

float SideButton::Y() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect ? rect->AnchoredPosition().y : 0.0f;
}

void SideButton::SetY(float y) {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void SideButton::EnsureY(float target) {
    float y = Y();
    // Already in place: a slide that is just passing through this height is stopped, or it would
    // carry the button on.
    if (y == target) {
        if (yTween.IsPlaying()) yTween.Pause();
        return;
    }
    if (yTween.IsPlaying()) {
        // Asked again for the height it is sliding to, the button lets the slide run on rather
        // than starting its 0.2 s over.
        if (yTweenTarget == target) return;
        yTween.Pause();
    }
    if (isEnableCurrentFrame) {
        isEnableCurrentFrame = false;
        SetY(target);
        return;
    }
    // The slide is kept for reuse; a restart toward a new height starts from where the button is.
    yTween.Kill();
    yTweenTarget = target;
    yTween = engine::Tween::To<float>([this] { return Y(); }, [this](const float& value) { SetY(value); }, target,
                                      SLIDE_TIME)
                 .From(y)
                 .SetAutoKill(false)
                 .SetTarget(&GetGameObject());
}

}  // namespace game
