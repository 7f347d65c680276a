#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/scene/HopMotion.h"

namespace game {

// The coin of the golden-chest scene: when its object starts it hops, in its parent's space, from
// where it stands to `target` (the base height moving along with it), settles exactly there and
// rests. It credits nothing; the scene moves it on.
class Coin2 : public engine::Cloneable<Coin2> {
public:
    static constexpr float RISE = 0.5f;  // a low first hop for the coins of a chest

    glm::vec3 target{0.0f};  // in the parent's space; set before the object starts

    // Hopping, then resting at the target, then done.
    bool IsHopping() const { return phase_ == Phase::HOPS; }
    bool IsDone() const { return phase_ == Phase::DONE; }

    void Start() override;
    void Update() override;

private:
    enum class Phase { IDLE, HOPS, REST, DONE };

    HopMotion hops_;
    Phase phase_ = Phase::IDLE;
    float rest_ = 0.0f;
};

}  // namespace game
