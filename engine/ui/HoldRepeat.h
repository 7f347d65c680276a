#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Press-and-hold with repeats, for controls that act again and again while held (upgrading a
// floor type step by step): a short press steps once, on release; a press held for `firstDelay`
// seconds steps then and every `interval` seconds after, and the release steps once more. The
// press is taken only while the Button on the same object (if any) acts; the steps then come
// whatever the button does, so their listener decides what a step on a locked button does.
// Times are game time unless `unscaledTime`.
class HoldRepeat : public Cloneable<HoldRepeat>, public PointerDownHandler, public PointerUpHandler {
public:
    float firstDelay = 0.5f;
    float interval = 0.1f;
    bool unscaledTime = false;

    UiEvent<> onStep;

    // Ends a running hold at its next due repeat, without that step; the release then adds none.
    void StopAtNextRepeat() { stopAtNext_ = true; }
    bool IsHolding() const { return holding_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;
    void OnDisable() override;

private:
    bool holding_ = false;
    bool stopAtNext_ = false;
    int finger_ = -1;
    float untilNext_ = 0.0f;  // seconds to the next repeat
};

}  // namespace engine
