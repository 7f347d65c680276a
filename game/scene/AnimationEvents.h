#pragma once

#include "engine/core/Component.h"

namespace game {

// Receives the events of a chest's animations and plays their sounds.
class AnimationEvents : public engine::Cloneable<AnimationEvents> {
public:
    // The chest's idle animation started: the chest-shaking sound (through Controller::sound).
    void ChestIdleStart();
};

}  // namespace game
