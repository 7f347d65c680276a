#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/ui/PullCoinType.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace game {

// Reward bursts of the heads-up display: ten coins or gems (some of them resource icons) spring
// out of a screen point one frame after another and fly into their counters; 1.2 s after the first
// coin or gem sets off, the caller's callback credits the reward, once.
class RewardBurst : public engine::Component {
public:
    static constexpr int SLOTS = 10;
    static constexpr int COIN = -1;  // a slot holding a coin or gem rather than a resource

    // Where an icon flies: a counter icon's screen point and its width in canvas units.
    struct Target {
        glm::vec2 position{0.0f};
        float width = 0;
    };

    // Set by the scene: the flying icon's template (a picture with a BurstCoin) and its parent.
    engine::GameObject* coinPrefab = nullptr;
    engine::GameObject* coinsContainer = nullptr;
    // The coin or gem counter's icon, and the icon of resource item k.
    std::function<Target(PullCoinType type)> counterIcon;
    std::function<Target(int resource)> resourceIcon;

    // The slots of a burst: each resource of `set` takes max(10 / 2 / count, 1) slots in the set's
    // order, the rest are coins; not yet shuffled.
    static std::array<int, SLOTS> Slots(const std::vector<int>* set);

    // Starts a burst from the screen point `start`; `callback` runs once, 1.2 s after the first
    // coin or gem sets off.
    void PullCoins(glm::vec2 start, const std::vector<int>* set, std::function<void()> callback,
                   PullCoinType type = PullCoinType::COIN);

    // The burst's draws; tests seed it. Its own, so a burst never changes the game's draws.
    engine::Random random{0xb0257u};

private:
    engine::Routine Burst(glm::vec2 start, std::array<int, SLOTS> slots, std::function<void()> callback,
                          PullCoinType type);
    // Makes one icon of a burst; it takes the callback over when one is handed in.
    void Launch(glm::vec2 start, int slot, PullCoinType type, std::function<void()>& callback);
    float Signed(float min, float max);
    float CanvasScale() const;
};

}  // namespace game
