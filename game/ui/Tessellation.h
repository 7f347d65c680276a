#pragma once

#include <numbers>

#include "engine/core/Component.h"

namespace game {

// Makes an interface element wobble while `isEnable` is on, such as the teacher's speech cloud:
// it swings about where it started and tilts by up to a degree either way. The phases are kept
// while it is off and go on from there.
class Tessellation : public engine::Cloneable<Tessellation> {
public:
    static constexpr float PERIOD = 2.0f * std::numbers::pi_v<float>;

    bool isEnable = false;

    float TimeX() const { return timeX; }

    void Update() override;

private:
    float timeX = 0;
    float timeY = 0;
    float rotation = 0;
};

}  // namespace game
