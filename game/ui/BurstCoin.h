#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

namespace game {

// One flying icon of a reward burst: it springs out of its start point (and, for a resource, first
// drops), then flies into its counter while it shrinks or grows to the counter icon's size, and
// destroys itself at the end of its flight. One icon of each burst carries the burst's callback
// and lives until it has called it.
class BurstCoin : public engine::Cloneable<BurstCoin> {
public:
    BurstCoin() = default;
    // A copy starts its own flight: only the template's settings are taken.
    BurstCoin(const BurstCoin& other) : Cloneable(other), rise(other.rise) {}

    static constexpr float SPRING_TIME = 0.5f;
    static constexpr float FLIGHT_TIME = 1.0f;
    static constexpr float CALLBACK_TIME = 1.2f;
    static constexpr float RISE = 100.0f;  // canvas units, added to the spring-out

    // Screen points: where it starts, how far it springs out, where it ends.
    glm::vec2 start{0.0f};
    glm::vec2 spring{0.0f};
    glm::vec2 destination{0.0f};
    float rise = RISE;  // the upward part of the spring-out, in screen pixels
    float endScale = 1;
    float delay = 0;    // seconds hidden before it shows and starts
    std::function<void()> callback;  // called once at CALLBACK_TIME, when set

    // The position of the flight after `t` seconds of it (delay excluded).
    glm::vec2 PositionAt(float t) const;

    // Puts the icon at its start, hidden while it waits; its flight then runs with the frames.
    void Begin();
    void Update() override;

private:
    void Apply();
    float elapsed = 0;
    engine::UiImage* image = nullptr;
};

}  // namespace game
