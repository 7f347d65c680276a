#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value picked by dragging along the control's own rectangle: the finger's place on it sets the
// value at once and as it moves. The fill stretches from the start to the value and the handle
// stands at the value (both optional, children of the slider's track or the slider itself).
class Slider : public Cloneable<Slider, Selectable>, public PointerDownHandler, public DragHandler {
public:
    enum class Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

    Direction direction = Direction::LEFT_TO_RIGHT;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    // Clamps (and rounds, with wholeNumbers) the value, shows it, and tells the listeners if it changed.
    void SetValue(float value);
    // The same without telling the listeners (the owner restores a stored setting).
    void SetValueWithoutNotify(float value);
    // The value as a share of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}
    bool DragsAtOnce() const override { return true; }
    void OnEnable() override { Show(); }
    void OnCloned(const CloneMap& map) override;

private:
    float Clean(float value) const;
    void Show();
    void FollowPointer(glm::vec2 screenPoint);
    int Axis() const;
    bool Reversed() const;

    float value_ = 0.0f;
};

}  // namespace engine
