/*
 * Plays a two-stripe banner with tweens tied to the object's active state. Show activates the
 * object, OnEnable starts Play, and the sequence's last callback deactivates it, so that OnDisable
 * kills the tweens. Play first puts lines and stripes at fixed places, so a replay does not depend
 * on where the last one stopped.
 */
#include "game/ui/Announce.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/UiShortcuts.h"

namespace game {

void Announce::SetText(std::string_view top, std::string_view bottom) {
    if (topText) topText->SetText(top);
    if (bottomText) bottomText->SetText(bottom);
}

void Announce::Show() {
    if (GetGameObject().ActiveSelf()) {
        // The object stays active here, so the old tweens are killed by hand before Play replaces
        // their handles.
        OnDisable();  // shown already: start the sweep over
        Play();
        return;
    }
    GetGameObject().SetActive(true);
}

void Announce::Start() {
    engine::GameObject* parent = GetGameObject().Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // Stripes become 200 units wider than the parent; without a parent rectangle the width stays 0
    // and they keep their own size.
    float width = parentRect ? parentRect->Size().x + 200.0f : 0.0f;
    for (engine::RectTransform* stripe : {topImage, bottomImage}) {
        if (stripe && width > 0) stripe->SetSize({width, stripe->Size().y});
    }
}

void Announce::OnEnable() { Play(); }

void Announce::OnDisable() {
    topTextTween.Kill();
    bottomTextTween.Kill();
    partsTween.Kill();
}

engine::Tween Announce::Drift(engine::Text& line, float perSecond) {
    auto* rect = line.GetComponent<engine::RectTransform>();
    // Each one-second loop starts where the previous one ended, so the line drifts at constant
    // speed until its tween is killed.
    return UiShortcuts::DoAnchorOnlyX(*rect, perSecond, 1.0f)
        .SetRelative()
        .SetEase(engine::Ease::LINEAR)
        .SetLoops(-1, engine::LoopType::INCREMENTAL);
}

void Announce::Play() {
    if (!topText || !bottomText || !topImage || !bottomImage) return;
    topText->GetComponent<engine::RectTransform>()->SetAnchoredPosition({6, 7});
    bottomText->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-6, 0});
    topTextTween = Drift(*topText, -10.0f);
    bottomTextTween = Drift(*bottomText, 10.0f);
    topImage->SetAnchoredPosition({STRIPE_X, 0});
    bottomImage->SetAnchoredPosition({-STRIPE_X, -135});
    engine::GameObject* self = &GetGameObject();
    partsTween = engine::TweenSequence::Create();
    // A joined tween runs beside the one appended before it, so the stripes move as a pair: in
    // until 0.2 s, still until 1.2 s, out by 1.4 s.
    partsTween.Append(UiShortcuts::DoAnchorOnlyX(*topImage, 0, SLIDE).SetEase(engine::Ease::LINEAR))
        .Join(UiShortcuts::DoAnchorOnlyX(*bottomImage, 0, SLIDE).SetEase(engine::Ease::LINEAR))
        .AppendInterval(HOLD)
        .Append(UiShortcuts::DoAnchorOnlyX(*topImage, -STRIPE_X, SLIDE).SetEase(engine::Ease::LINEAR))
        .Join(UiShortcuts::DoAnchorOnlyX(*bottomImage, STRIPE_X, SLIDE).SetEase(engine::Ease::LINEAR))
        .AppendCallback([self] { self->SetActive(false); })
        .SetTarget(self);
}

}  // namespace game
