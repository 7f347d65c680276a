/*
 * Runs two endless tween sequences while the object is enabled: one tilts the hand and its shadow,
 * the other grows and fades the circle. OnEnable builds both and OnDisable kills them. They stay
 * in step because their step times add up to the same loop length.
 */
#include "game/ui/Hand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/UiShortcuts.h"

namespace game {

void Hand::OnCloned(const engine::CloneMap& map) {
    // The copied pointers still name the original's children; the map replaces them with the
    // clone's own.
    hand = map.Map(hand);
    shadow = map.Map(shadow);
    circle = map.Map(circle);
}

void Hand::OnEnable() {
    if (!hand || !shadow || !circle) return;
    // The durations of the normal pace, and in brackets of the fast one.
    auto t = [this](float normal, float fast) { return isFast ? fast : normal; };
    engine::GameObject* self = &GetGameObject();
    engine::Transform& finger = hand->GetTransform();
    engine::Transform& shade = shadow->GetTransform();
    // The pace is read while the sequences are built, so changing isFast takes effect at the next
    // enable. A loop lasts 0.25 + 0.5 + 0.25 + 1 = 2 s, or 0.35 s when fast.
    seq1 = engine::TweenSequence::Create();
    seq1.Append(engine::Tween::RotateLocal(finger, {0, 0, 17}, t(0.25f, 0.1f)).SetEase(engine::Ease::IN_SINE))
        .Join(engine::Tween::RotateLocal(shade, {0, 0, 11}, t(0.25f, 0.1f)).SetEase(engine::Ease::IN_SINE))
        .AppendInterval(t(0.5f, 0.05f))
        .Append(engine::Tween::RotateLocal(finger, {0, 0, -5}, t(0.25f, 0.1f)).SetEase(engine::Ease::OUT_SINE))
        .Join(engine::Tween::RotateLocal(shade, {0, 0, 2}, t(0.25f, 0.1f)).SetEase(engine::Ease::OUT_SINE))
        .AppendInterval(t(1.0f, 0.1f))
        .SetLoops(-1)
        .SetTarget(self);
    engine::UiImage* ring = circle;
    engine::Transform& ringTransform = circle->GetTransform();
    seq2 = engine::TweenSequence::Create();
    // Each loop ends with the circle at scale 2 and alpha 0, so it is reset before the next.
    seq2.AppendCallback([ring, &ringTransform] {
            ringTransform.SetLocalScale(glm::vec3(0.0f));
            ring->color = engine::Color::White();
            ring->alpha = 1;
        })
        .Append(engine::Tween::Scale(ringTransform, 1.0f, t(0.25f, 0.1f)).SetEase(engine::Ease::LINEAR))
        .AppendInterval(t(0.5f, 0.05f))
        .Append(UiShortcuts::DOFade(*ring, 0.0f, t(0.5f, 0.15f)).SetEase(engine::Ease::LINEAR))
        .Join(engine::Tween::Scale(ringTransform, 2.0f, t(0.5f, 0.15f)).SetEase(engine::Ease::LINEAR))
        .AppendInterval(t(0.75f, 0.05f))
        .SetLoops(-1)
        .SetTarget(self);
}

void Hand::OnDisable() {
    seq1.Kill();
    seq2.Kill();
}

}  // namespace game
