#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "game/bonuses/BaseBonus.h"

namespace game {

struct CharacterInfo;

// The caged cat of a bonus floor: a copy of the cage is lifted onto the overlay with the cat's
// card and offered for a video. Watched, the cage shakes and bursts and the freed cat spins until
// it is taken; declined, the cage with the cat inside flies back to its place and stays there.
class CatBonus : public BaseBonus {
public:
    // Scene settings.
    engine::GameObject* cagePrefab = nullptr;  // the cage shown; a copy of the landed cage when none
    engine::GameObject* catPrefab = nullptr;   // the cat model, put inside the cage copy
    engine::Color backColor{1.0f, 0.86f, 0.45f, 1.0f};

    // Our cat model is small beside the cage (one cell): at full size it fills the cage.
    static constexpr float CAT_SCALE = 1.0f;

    // The lift distance: 8 units at a 35-degree field of view, nearer for a wider one.
    static float LiftDistance(float fieldOfView) { return 8.0f * 35.0f / fieldOfView; }

    // level: the player's level of the cat, 0 when new. end(true) when the cat was taken.
    engine::Routine Execute(engine::GameObject* oldCage, std::shared_ptr<const CharacterInfo> catInfo, int level,
                            std::function<void(bool)> end);

private:
    engine::GameObject* MakeCat(engine::GameObject& cage, const CharacterInfo& info);
    // The glow behind the cage pops in and pulses; out, it shrinks away and takes its colour back.
    engine::Color Glow();
    void GlowOut(engine::Color before);
};

}  // namespace game
