/*
 * Converts between two descriptions of a rectangle: anchored position with size and pivot, and the
 * insets of its two corners. The edge setters read both insets, change one coordinate and write
 * the result back through SetOffsets, so the opposite edge stays put. The tweens read and write
 * their widget on each step through a raw pointer, so the widget must outlive them; SetTarget ties
 * them to its object.
 */
#include "game/foundation/UiShortcuts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// The rectangle's insets from its anchors: lower-left and upper-right corners.
glm::vec2 OffsetMin(const engine::RectTransform& rt) { return rt.AnchoredPosition() - rt.SizeDelta() * rt.Pivot(); }
// With position 10, size 100 and pivot 0.5 the insets are -40 and 60.
glm::vec2 OffsetMax(const engine::RectTransform& rt) {
    return rt.AnchoredPosition() + rt.SizeDelta() * (glm::vec2(1.0f) - rt.Pivot());
}

// Places the rectangle between the two insets.
void SetOffsets(engine::RectTransform& rt, glm::vec2 min, glm::vec2 max) {
    // Exact inverse of the two functions above: moving the left inset from -40 to 0 with the right
    // at 60 gives size 60 and position 30.
    glm::vec2 size = max - min;
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(min + size * rt.Pivot());
}

}  // namespace

// Writes the colour's own alpha, a different field from the graphic's alpha that DOFade animates.
void UiShortcuts::SetAlpha(engine::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

void UiShortcuts::SetLeft(engine::RectTransform& rt, float left) {
    glm::vec2 min = OffsetMin(rt);
    min.x = left;
    SetOffsets(rt, min, OffsetMax(rt));
}

void UiShortcuts::SetRight(engine::RectTransform& rt, float right) {
    glm::vec2 max = OffsetMax(rt);
    // The inset is measured rightwards from the anchor, so a margin of 20 inside it is stored as
    // -20.
    max.x = -right;
    SetOffsets(rt, OffsetMin(rt), max);
}

void UiShortcuts::SetAnchoredY(engine::RectTransform& rt, float y) {
    rt.SetAnchoredPosition({rt.AnchoredPosition().x, y});
}

void UiShortcuts::SetWithPrefferedSize(engine::Text& label) {
    engine::RectTransform* rt = label.GetComponent<engine::RectTransform>();
    if (!rt) return;
    float width = label.PreferredWidth() + 1.0f;
    // Half the width puts the left edge at the anchor when the pivot is 0.5: a preferred width of
    // 99 gives width 100 and x 50.
    rt->SetAnchoredPosition({width * 0.5f, rt->AnchoredPosition().y});
    rt->SetSizeDelta({width, rt->SizeDelta().y});
}

engine::Tween UiShortcuts::DOFade(engine::Graphic& target, float endValue, float duration) {
    engine::Graphic* graphic = &target;
    return engine::Tween::To<float>([graphic] { return graphic->alpha; },
                                    [graphic](const float& value) { graphic->alpha = value; }, endValue, duration)
        .SetTarget(&target.GetGameObject());
}

namespace {

// A tween of one anchored coordinate (0 x, 1 y); each step keeps the other as the rectangle has it then.
engine::Tween DoAnchorAxis(engine::RectTransform& target, int axis, float endValue, float duration) {
    engine::RectTransform* rt = &target;
    return engine::Tween::To<float>([rt, axis] { return rt->AnchoredPosition()[axis]; },
                                    [rt, axis](const float& value) {
                                        // Reading the position anew on each step lets an x tween
                                        // and a y tween run on one rectangle together without
                                        // undoing each other.
                                        glm::vec2 at = rt->AnchoredPosition();
                                        at[axis] = value;
                                        rt->SetAnchoredPosition(at);
                                    },
                                    endValue, duration)
        .SetTarget(&target.GetGameObject());
}

}  // namespace

engine::Tween UiShortcuts::DoAnchorOnlyX(engine::RectTransform& target, float endValue, float duration) {
    return DoAnchorAxis(target, 0, endValue, duration);
}

engine::Tween UiShortcuts::DoAnchorOnlyY(engine::RectTransform& target, float endValue, float duration) {
    return DoAnchorAxis(target, 1, endValue, duration);
}

}  // namespace game
