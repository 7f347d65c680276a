#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/foundation/Character.h"

namespace game {

class Door;

// A character of a floor: which floor it lives on, whether it is one of the player's own
// characters (null for a plain one), and how it finds the doors of its floor.
class Npc : public engine::Component {
public:
    std::function<Door*(int x, int y, int z)> GetAsDoor;
    int level = 0;
    const Character* character = nullptr;
};

}  // namespace game
