#pragma once

#include "engine/core/Component.h"

namespace game {

// A landing puff of smoke: it switches its object off `lifetime` seconds after it was switched on,
// which is how a puff goes back to the block world's smoke pool.
class SmokePuff : public engine::Cloneable<SmokePuff> {
public:
    float lifetime = 0.6f;  // seconds the puff shows

    void OnEnable() override { age_ = 0.0f; }
    void Update() override;

private:
    float age_ = 0.0f;
};

}  // namespace game
