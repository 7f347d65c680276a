#pragma once

#include <functional>
#include <memory>

#include "game/bonuses/BaseBonus.h"

namespace game {

struct CharacterInfo;

// The character that ends a bonus floor (the duck girl): she stops, is lifted onto the overlay
// with her card and a pulsing glow and offered for a video. Whatever the answer she then walks
// back into her floor when it is the duck floor, or shrinks away; end carries the answer.
class DuckgirlBonus : public BaseBonus {
public:
    static float LiftDistance(float fieldOfView) { return 10.0f * 35.0f / fieldOfView; }

    // level: the player's level of the character, 0 when new. end(true) when the video was watched.
    engine::Routine Execute(engine::GameObject* duckgirl, std::shared_ptr<const CharacterInfo> info, int level,
                            std::function<void(bool)> end);

private:
    void Walk(engine::GameObject& duckgirl, bool walking);
};

}  // namespace game
