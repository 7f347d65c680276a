/*
 * Turns a pointer's place on the control's rectangle into a value and shows that value through the
 * anchors of the fill and the handle. Presses and drags go through FollowPointer and
 * SetNormalizedValue to SetValue, which cleans, stores and shows the value before it notifies.
 * Layout code works on one axis index, with reversed directions mirrored as 1 - share.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Slider::Axis() const {
    return direction == Direction::LEFT_TO_RIGHT || direction == Direction::RIGHT_TO_LEFT ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == Direction::RIGHT_TO_LEFT || direction == Direction::TOP_TO_BOTTOM;
}

float Slider::Clean(float value) const {
    // Sorting the bounds lets minValue exceed maxValue, for a slider that counts down.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = Mathf::Clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float clean = Clean(value);
    bool changed = clean != value_;
    value_ = clean;
    // The value is stored and shown before listeners run, so they see the new state if they read
    // the slider back.
    Show();
    if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clean(value);
    Show();
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(share)));
}

// The fill spans the track from its start edge to the value; the handle's anchors sit at the value.
void Slider::Show() {
    float share = NormalizedValue();
    int axis = Axis();
    if (fillRect) {
        glm::vec2 low(0.0f), high(1.0f);
        // A share of 0.25 spans the anchors 0.75 to 1 when reversed, and 0 to 0.25 otherwise. The
        // other axis keeps the full 0 to 1.
        if (Reversed())
            low[axis] = 1.0f - share;
        else
            high[axis] = share;
        fillRect->SetAnchors(low, high);
    }
    if (handleRect) {
        glm::vec2 low(0.0f), high(1.0f);
        low[axis] = high[axis] = Reversed() ? 1.0f - share : share;
        handleRect->SetAnchors(low, high);
    }
}

void Slider::FollowPointer(glm::vec2 screenPoint) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    UiRect area = rect->Rect();
    int axis = Axis();
    // A rectangle without length has no places to tell apart, and would divide by zero below.
    if (area.size[axis] <= 0.0f) return;
    glm::vec3 local = GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    // With a rectangle from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or a value share
    // of 0.25 when reversed. Places beyond the ends are clamped by SetNormalizedValue.
    float share = (local[axis] - area.min[axis]) / area.size[axis];
    SetNormalizedValue(Reversed() ? 1.0f - share : share);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnCloned(const CloneMap& map) {
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}

}  // namespace engine
