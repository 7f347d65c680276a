/*
 * Lowers a raised scale by one unit per second, stops it at 1 and then leaves the transform alone.
 */
#include "game/ui/Scaler.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Scaler::Update() {
    if (scale <= 1) return;
    scale = std::max(1.0f, scale - engine::Time::DeltaTime());
    GetTransform().SetLocalScale(glm::vec3(scale));
}

}  // namespace game
