#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiLook.h"

namespace engine {

// Settings for everything below its object (its own graphics included): `alpha` fades it (groups
// nest by multiplying), `grayscale` draws it in greys, `interactable` false keeps its controls
// from acting on presses (a popup playing its hide animation), and `blocksRaycasts` false lets
// taps pass through it to what lies under it.
class CanvasGroup : public Cloneable<CanvasGroup>, public UiLookModifier {
public:
    float alpha = 1.0f;
    bool grayscale = false;
    bool interactable = true;
    bool blocksRaycasts = true;

    void ModifyLook(UiLook& look) const override {
        look.alpha *= alpha;
        look.grayscale = look.grayscale || grayscale;
    }

    // False when this group or any group above the object turns interaction off.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
