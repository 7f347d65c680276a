#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiLook.h"

namespace engine {

// What every control the player acts on shares (buttons, toggles, sliders, scroll views): an
// `interactable` switch that alpha groups above can overrule, and the looks of the control.
// Pressed it darkens; not interactable it draws in greys at 60 % opacity (the disabled look;
// `showDisabled` false leaves the look to its owner).
class Selectable : public Component, public UiLookModifier {
public:
    static constexpr float PRESSED_TINT = 0.85f;
    static constexpr float DISABLED_ALPHA = 0.6f;

    bool interactable = true;
    bool showDisabled = true;

    // interactable, and no alpha group at or above the object turns interaction off.
    bool IsInteractable() const;
    void ModifyLook(UiLook& look) const override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
    // True while the control is held down by a finger.
    virtual bool LooksPressed() const { return false; }
};

}  // namespace engine
