#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that acts when tapped: a press and a release on it. It takes the taps of everything
// drawn inside it (its picture, icon and label). It acts only while interactable; it still
// reports taps refused, so a locked button can play its refusal.
class Button : public Cloneable<Button, Selectable>,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerExitHandler {
public:
    UiEvent<> onClick;                       // pressed and released on the button, while it acts
    UiEvent<const PointerEvent&> onDown;     // a finger went down on it, while it acts
    UiEvent<const PointerEvent&> onUp;       // that finger was lifted (anywhere), or a drag took it over
    UiEvent<const PointerEvent&> onExit;     // that finger slid off it
    UiEvent<const PointerEvent&> onRefused;  // a tap on it while it does not act

    // A finger that went down on it is still down.
    bool IsPressed() const { return pressedBy_ >= 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDisable() override { pressedBy_ = -1; }

protected:
    bool LooksPressed() const override { return IsPressed(); }

private:
    int pressedBy_ = -1;  // the finger holding it down
};

}  // namespace engine
