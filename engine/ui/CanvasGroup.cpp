/*
 * Walks from an object up to its root and refuses interaction as soon as one enabled group is not
 * interactable.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !group->interactable) return false;
        }
    }
    return true;
}

}  // namespace engine
