#pragma once

#include "engine/core/Component.h"

namespace game {

// Spins its object about its own vertical axis: the resource pickups at the speed of their
// resource's icon, and any prop that carries it. The direction is drawn at random.
class Rotator : public engine::Cloneable<Rotator> {
public:
    float speed = 1000.0f;  // degrees per second; its sign is drawn when the object wakes

    void Awake() override;
    void Update() override;
    // The speed, turned the other way with an even chance.
    void SetSpeed(float value);
};

// Sets a prop's rotation from the game time, one speed per axis: the angles are the time times
// the speeds, not summed frame by frame.
class RotateGoldBlock : public engine::Cloneable<RotateGoldBlock> {
public:
    float speedX = 0.0f, speedY = 0.0f, speedZ = 0.0f;  // degrees per second

    void Update() override;
};

}  // namespace game
