/*
 * Turns objects each frame: Rotator adds a step scaled by the frame time, while RotateGoldBlock
 * overwrites the angles.
 */
#include "game/scene/Rotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

namespace {
float RandomlyTurned(float value) { return engine::Random::Shared().Value() < 0.5f ? -value : value; }
}  // namespace

void Rotator::Awake() { speed = RandomlyTurned(speed); }

// The sign is drawn on each call, so setting the same speed twice may reverse the spin.
void Rotator::SetSpeed(float value) { speed = RandomlyTurned(value); }

void Rotator::Update() { GetTransform().Rotate(glm::vec3(0.0f, speed * engine::Time::DeltaTime(), 0.0f)); }

void RotateGoldBlock::Update() {
    auto t = static_cast<float>(engine::Time::GameTime());
    GetTransform().SetLocalEulerAngles(glm::vec3(t * speedX, t * speedY, t * speedZ));
}

}  // namespace game
