/*
 * Passes the chest's idle-start event to the shared sound controller, if one is set.
 */
#include "game/scene/AnimationEvents.h"

#include "game/foundation/Controller.h"
#include "game/scene/SoundController.h"

namespace game {

void AnimationEvents::ChestIdleStart() {
    if (Controller::sound) Controller::sound->PlayChestShaking();
}

}  // namespace game
