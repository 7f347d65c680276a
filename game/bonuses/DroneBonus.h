#pragma once

#include <functional>
#include <string>

#include "game/bonuses/BaseBonus.h"

namespace game {

// The drone's offer: the tapped drone flies onto the overlay, grows before turning rays and names
// its coins on a ribbon; for a video the coins burst from the ribbon to the counter (confirm when
// they arrive). Either way it flies back out over the building, and end lets its owner send it off.
class DroneBonus : public BaseBonus {
public:
    static constexpr float FLIGHT_TIME = 0.5f;
    static constexpr float FIELD_OF_VIEW = 35.0f;
    static constexpr float DRONE_SCALE = 2.0f;
    static constexpr float BURST_TIME = 1.2f;
    static constexpr glm::vec3 CONTAINER_TURN{0, -90, 20};

    // sum: the reward as text. free: offered without a video. confirm when taken, as the coins
    // arrive; end in every case, last.
    engine::Routine Execute(engine::GameObject* drone, std::function<void()> confirm, std::function<void()> end,
                            std::string sum, bool free);
};

}  // namespace game
