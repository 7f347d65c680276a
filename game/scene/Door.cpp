/*
 * Swings a door by writing its local yaw, guarded by state: Open acts only when CLOSED and Close
 * only when OPENED, so a call during a swing is dropped.
 */
#include "game/scene/Door.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Door::Open() {
    if (state != State::CLOSED) return;
    state = State::OPENING;
    if (playClip) playClip(DoorSound::OPEN);
    StartRoutine(Rotate(DIR, State::OPENED));
}

void Door::Close(bool isSound, bool isAnimated) {
    if (state != State::OPENED) return;
    state = State::CLOSING;
    if (isSound && playClip) playClip(DoorSound::CLOSE);
    if (isAnimated) {
        StartRoutine(Rotate(-DIR, State::CLOSED));
        return;
    }
    // Ends on the same yaw as the animated swing, but within this call.
    SetYaw(LocalYaw() - DIR);
    state = State::CLOSED;
}

engine::Routine Door::Rotate(float grad, State target) {
    float start = LocalYaw();
    float turned = 0.0f;
    while (std::abs(turned) < std::abs(grad)) {
        // The sign of grad gives the direction; a frame of 0.02 s turns 0.02 * 5 * 90 = 9 degrees.
        turned += engine::Time::DeltaTime() * SPEED * grad;
        SetYaw(start + turned);
        co_await engine::NextFrame();
    }
    // The last step may overshoot: the door ends exactly on its swing.
    SetYaw(start + grad);
    co_await engine::NextFrame();
    // Set a frame after the final pose, so until then the door still counts as moving.
    state = target;
}

float Door::LocalYaw() const { return GetTransform().LocalEulerAngles().y; }

void Door::SetYaw(float yaw) { GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f)); }

}  // namespace game
