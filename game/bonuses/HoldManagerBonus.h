#pragma once

#include <functional>

#include "game/bonuses/BaseBonus.h"

namespace game {

// The hold manager (the game holds the screen for the player) offered by the teacher in her
// finger costume under a "max speed" ribbon; confirm is called only when the video was watched.
class HoldManagerBonus : public BaseBonus {
public:
    static constexpr float RIBBON_FONT_SIZE = 120.0f;
    static constexpr float USUAL_RIBBON_FONT_SIZE = 80.0f;

    engine::Routine Execute(std::function<void()> confirm);
};

}  // namespace game
