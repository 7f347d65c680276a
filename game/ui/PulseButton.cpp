/*
 * Scales the object by a sine whose phase is wrapped each period, so the float stays small and
 * precise.
 */
#include "game/ui/PulseButton.h"

#include <cmath>

#include <glm/vec3.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void PulseButton::Update() {
    time += 8.0f * engine::Time::DeltaTime();
    if (time > PERIOD) time -= PERIOD;
    GetTransform().SetLocalScale(glm::vec3(scaleFactor * (1.0f + 0.1f * (std::sin(time) + 1.0f))));
}

}  // namespace game
