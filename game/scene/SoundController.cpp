/*
 * Hands every caller one fixed-seed generator, built on the first call.
 */
#include "game/scene/SoundController.h"

#include "engine/core/Random.h"

namespace game {

engine::Random& SoundController::SoundRandom() {
    static engine::Random random(0x50D5);
    return random;
}

}  // namespace game
