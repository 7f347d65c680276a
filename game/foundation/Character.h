#pragma once

#include <memory>

#include "game/foundation/CharacterInfo.h"
#include "game/foundation/ManagedInt.h"

namespace game {

// One character the player owns: its level and its game-data record (both set by the level controller).
struct Character {
    ManagedInt level;
    std::shared_ptr<const CharacterInfo> info;
};

}  // namespace game
