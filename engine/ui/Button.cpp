/*
 * Follows the finger that last pressed the button by its id, -1 meaning none, so that lifts and
 * exits of other fingers are ignored.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    pressedBy_ = event.fingerId;
    onDown.Invoke(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (event.fingerId != pressedBy_) return;
    // Cleared before the listeners run, so they already see IsPressed as false.
    pressedBy_ = -1;
    onUp.Invoke(event);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable())
        onClick.Invoke();
    else
        onRefused.Invoke(event);
}

void Button::OnPointerExit(const PointerEvent& event) {
    if (event.fingerId == pressedBy_) onExit.Invoke(event);
}

}  // namespace engine
