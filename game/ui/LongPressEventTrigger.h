#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiEvent.h"

namespace game {

// Raises `onLongPress` once per press, while the finger is still down, when the press has lasted
// longer than `durationThreshold` seconds of game time. It sits beside a button and leaves the
// button's own click alone: a long press lifted over the button still clicks it.
class LongPressEventTrigger : public engine::Component,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler,
                              public engine::PointerExitHandler {
public:
    float durationThreshold = 1.0f;
    engine::UiEvent<> onLongPress;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void Update() override;

private:
    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;
};

}  // namespace game
