#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "game/bonuses/BaseBonus.h"

namespace game {

// The golden chest: lifted onto the overlay before turning rays and a glow, with its sum on a
// ribbon, and offered for a video (or free). Opened, its lid flies up and ten coins hop out onto an
// arc around it, then fly to the coin counter; confirm is called (the caller pays) and then end.
// On a golden-chest floor the chest goes back to its place afterwards (tappable again when it was
// not opened); anywhere else it shrinks away.
class ChestBonus : public BaseBonus {
public:
    // Scene settings.
    engine::GameObject* coinPrefab = nullptr;  // carries a Coin2
    // The open chest: its body with a child "Lid" hung at its hinge, put in place of the shut
    // chest's mesh when it opens; none: the chest stays shut.
    engine::GameObject* openPrefab = nullptr;

    static constexpr int COINS = 10;
    static constexpr float COIN_SCALE = 0.15f;
    static constexpr float START_ANGLE = 10.0f;
    static constexpr float ANGLE_STEP = 8.0f;
    static constexpr float LIFT_DISTANCE = 8.0f;
    static constexpr float OPEN_TIME = 0.8f;
    static constexpr float LID_SECONDS = 0.35f;  // the lid's swing, within OPEN_TIME

    // The angles the coins land at, in the order they are thrown: 10 to 82 degrees, shuffled.
    static std::array<float, COINS> CoinAngles(engine::Random& random);

    engine::Routine Execute(engine::GameObject* chest, std::string name, std::function<void()> confirm,
                            std::function<void()> end, std::string sum, bool free);

    // The coin burst's own draws, so a chest never changes the building's.
    engine::Random random{0xc0115u};

private:
    engine::Routine Open(engine::GameObject& chest);
    engine::Routine ThrowCoins(engine::GameObject& chest, engine::GameObject& parent, const std::string& sum);
};

}  // namespace game
