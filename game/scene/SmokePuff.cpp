/*
 * Adds up frame time since OnEnable; reaching exactly `lifetime` already switches off.
 */
#include "game/scene/SmokePuff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void SmokePuff::Update() {
    age_ += engine::Time::DeltaTime();
    if (age_ >= lifetime) GetGameObject().SetActive(false);
}

}  // namespace game
