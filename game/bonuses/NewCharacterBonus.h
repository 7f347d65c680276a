#pragma once

#include <memory>

#include "game/bonuses/BaseBonus.h"

namespace game {

struct CharacterInfo;

// A character just won (the tap challenge's) rises in front of the overlay camera in its skin,
// spins with its card and is taken with one button. It offers nothing and reports nothing.
class NewCharacterBonus : public BaseBonus {
public:
    engine::GameObject* npcPrefab = nullptr;  // the figure; its Npc is taken off
    engine::GameObject* catPrefab = nullptr;  // the figure of a cat character (its mesh "cat")

    static constexpr float FIELD_OF_VIEW = 37.0f;

    // level: the player's level of the character before this win, 0 when it is new.
    engine::Routine Execute(std::shared_ptr<const CharacterInfo> character, int level);
};

}  // namespace game
