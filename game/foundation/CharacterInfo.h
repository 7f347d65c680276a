#pragma once

#include <memory>
#include <string>

#include "game/foundation/GameDataRecords.h"

namespace game {

// One character of the game data with its texts in the player's language (read only).
struct CharacterInfo {
    std::string name;  // key in "characters"; also the skin and picture name
    int floor = 0;     // floor-type index, -1 for every type
    CharacterBoost bonus = CharacterBoost::GLOBAL_SPEED_BOOST;
    int rank = 0;
    std::string displayedName;
    std::string description;
    std::string mesh;
};

// A character that arrives with its own bonus floor.
struct BonusFloorCharacter {
    std::shared_ptr<const CharacterInfo> info;
    BonusLayout layout;

    BonusFloorCharacter(std::shared_ptr<const CharacterInfo> info, BonusLayout layout)
        : info(std::move(info)), layout(std::move(layout)) {}
};

}  // namespace game
