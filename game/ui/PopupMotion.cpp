/*
 * Plays the entrance and exit tweens of popups. PopIn and ShrinkAway drive one scale tween held by
 * the caller; RiseIn and SinkAway drive the pair in a Slide. Each motion stops the previous one
 * before starting, and the exits switch the object off before calling done.
 */
#include "game/ui/PopupMotion.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/UiShortcuts.h"

namespace game {
namespace {

void Stop(PopupMotion::Slide& slide) {
    Extensions::Stop(&slide.move);
    Extensions::Stop(&slide.scale);
}

}  // namespace

void PopupMotion::PopIn(engine::GameObject& popup, engine::Tween& tween) {
    // A ShrinkAway left running would fight over the scale and switch the popup off at its end.
    Extensions::Stop(&tween);
    popup.SetActive(true);
    popup.GetTransform().SetLocalScale(glm::vec3(0.8f));
    tween = engine::Tween::Scale(popup.GetTransform(), 1.0f, POP_TIME).SetEase(engine::Ease::OUT_BACK);
}

void PopupMotion::ShrinkAway(engine::GameObject& popup, engine::Tween& tween, std::function<void()> done) {
    Extensions::Stop(&tween);
    // The completion callback keeps this raw pointer, so the popup must outlive the tween.
    engine::GameObject* object = &popup;
    tween = engine::Tween::Scale(popup.GetTransform(), 0.0f, SHRINK_TIME)
                .SetEase(engine::Ease::IN_BACK)
                .OnComplete([object, done = std::move(done)] {
                    object->SetActive(false);
                    if (done) done();
                });
}

// Unlike PopIn this does not activate the object; the caller does.
void PopupMotion::RiseIn(Slide& slide, float lowY, float duration) {
    Stop(slide);
    if (!slide.rect) return;
    slide.rect->SetAnchoredPosition({0, lowY});
    slide.rect->GetTransform().SetLocalScale(glm::vec3(0.5f));
    slide.move = UiShortcuts::DoAnchorOnlyY(*slide.rect, 0, duration);
    slide.scale = engine::Tween::Scale(slide.rect->GetTransform(), 1.0f, duration).SetEase(engine::Ease::OUT_BACK);
}

void PopupMotion::SinkAway(Slide& slide, float lowY, float duration, std::function<void()> done) {
    Stop(slide);
    if (!slide.rect) {
        // With nothing to animate, done still runs, so a caller waiting for the close is not left
        // hanging.
        if (done) done();
        return;
    }
    engine::GameObject* popup = &slide.rect->GetGameObject();
    slide.move = UiShortcuts::DoAnchorOnlyY(*slide.rect, lowY, duration);
    // Both tweens last equally long, so the completion hangs on the scale alone.
    slide.scale = engine::Tween::Scale(slide.rect->GetTransform(), 0.0f, duration)
                      .SetEase(engine::Ease::IN_BACK)
                      .OnComplete([popup, done = std::move(done)] {
                          popup->SetActive(false);
                          if (done) done();
                      });
}

}  // namespace game
