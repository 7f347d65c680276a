/*
 * Measures a press by polling: the pointer handlers only mark its start and end, and Update
 * compares the elapsed game time, so a press ended by OnPointerExit needs a new OnPointerDown to
 * count again.
 */
#include "game/ui/LongPressEventTrigger.h"

#include "engine/core/Time.h"

namespace game {

void LongPressEventTrigger::OnPointerDown(const engine::PointerEvent&) {
    timePressStarted = engine::Time::GameTime();
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressEventTrigger::OnPointerUp(const engine::PointerEvent&) { isPointerDown = false; }

void LongPressEventTrigger::OnPointerExit(const engine::PointerEvent&) { isPointerDown = false; }

void LongPressEventTrigger::Update() {
    if (!isPointerDown || longPressTriggered) return;
    if (engine::Time::GameTime() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        onLongPress.Invoke();
    }
}

}  // namespace game
