#pragma once

#include "engine/core/Component.h"

namespace game {

// The golden chest of a bonus floor in the building: while it is on the golden chests' render
// layer (its scene was declined), a tap asks the level controller for the chest's scene again.
class Chest : public engine::Cloneable<Chest> {
public:
    // Nothing sets it: every tap opens the scene; the overlay's queue orders repeated scenes.
    bool isConsumed = false;

    // The tap test hit the chest.
    void OnPointerClick();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
