/*
 * Combines a control's own switch with the alpha groups' say, and applies the disabled or pressed
 * look, disabled taking precedence.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::ModifyLook(UiLook& look) const {
    // Reads only the control's own switch, so a blocking group doesn't grey it here.
    if (!interactable && showDisabled) {
        look.grayscale = true;
        look.alpha *= DISABLED_ALPHA;
    } else if (LooksPressed()) {
        look.tint *= PRESSED_TINT;
    }
}

}  // namespace engine
