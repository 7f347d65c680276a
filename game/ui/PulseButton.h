#pragma once

#include <numbers>

#include "engine/core/Component.h"

namespace game {

// A steady breathing of an element's size between 1 and 1.2 times `scaleFactor`, one breath every
// 2 pi / 8 seconds of game time.
class PulseButton : public engine::Cloneable<PulseButton> {
public:
    static constexpr float PERIOD = 2.0f * std::numbers::pi_v<float>;

    float scaleFactor = 1;

    void Update() override;

private:
    float time = 0;
};

}  // namespace game
