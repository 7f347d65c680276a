#include "engine/ui/HoldRepeat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace engine {

void HoldRepeat::OnPointerDown(const PointerEvent& event) {
    if (holding_) return;
    if (const Button* button = GetComponent<Button>(); button && !button->IsInteractable()) return;
    holding_ = true;
    finger_ = event.fingerId;
    untilNext_ = firstDelay;
}

void HoldRepeat::OnPointerUp(const PointerEvent& event) {
    if (!holding_ || event.fingerId != finger_) return;
    holding_ = false;
    onStep.Invoke();
}

// Counted down the way a frame sees it: the step falls in the first frame that finds no time left.
void HoldRepeat::Update() {
    if (!holding_) return;
    if (untilNext_ > 0.0f) {
        untilNext_ -= unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        return;
    }
    if (stopAtNext_) {
        stopAtNext_ = false;
        holding_ = false;
        return;
    }
    untilNext_ = interval;
    onStep.Invoke();
}

// Switched off mid-hold, no release will come: the hold simply ends.
void HoldRepeat::OnDisable() {
    holding_ = false;
}

}  // namespace engine
