/*
 * Runs one of two animations on the object's transform: Fall picks and starts it, Update advances
 * it, and running_ turns false when it ends. The drop-in works out its height above target afresh
 * from time, count_ and ampl_, while the flight accumulates speed_ and turns about rot_. The field
 * target is a resting position in the first case and a horizontal speed in the second, so a caller
 * sets its x and z before starting a flight.
 */
#include "game/scene/Bounce.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/scene/LandingListener.h"

namespace game {

namespace {
constexpr float FLIGHT_START_SPEED = 30.0f;
constexpr float FLIGHT_END_SPEED = -100.0f;
constexpr float GRAVITY = 98.0f;
constexpr float TUMBLE_DEGREES_PER_SECOND = 180.0f;

// A tumble axis component: a small random tilt when the flight moves along this axis, else the
// sign of the other axis' speed so the block still turns over.
float AxisPart(float ownSpeed, float otherSpeed) {
    if (ownSpeed != 0.0f) return engine::Random::Shared().Range(-0.2f, 0.2f);
    return engine::Mathf::Sign(otherSpeed);
}
}  // namespace

void Bounce::Fall(bool isFalling, float startTime, bool notifyListener) {
    notify = notifyListener;
    running_ = true;
    if (isFalling) {
        speed_ = glm::vec3(target.x, FLIGHT_START_SPEED, target.z);
        // Drawn in x, y, z order, each only when needed, so a seed replays the same tumble.
        float ax = AxisPart(target.x, target.z);
        float ay = engine::Random::Shared().Range(-0.2f, 0.2f);
        float az = AxisPart(target.z, target.x);
        rot_ = glm::vec3(ax, ay, az);
        step_ = BounceAnimation::FALLING;
        return;
    }
    // Taken before the object is lifted below; in the other order it would come to rest 20 units
    // too high.
    target = GetTransform().Position();
    time = startTime;
    ampl_ = 6.0f;
    count_ = 0;
    h_ = DROP_HEIGHT;
    step_ = BounceAnimation::BOUNCE;
    GetTransform().SetPosition(target + glm::vec3(0.0f, DROP_HEIGHT, 0.0f));
}

void Bounce::ShiftDown(int rows) {
    auto& transform = GetTransform();
    // StepDropIn sets y from target.y, so moving the position alone would be undone on the next
    // frame.
    transform.SetPosition(transform.Position() - glm::vec3(0.0f, static_cast<float>(rows), 0.0f));
    target.y -= static_cast<float>(rows);
    type.offset -= rows;
}

void Bounce::Update() {
    if (!running_) return;
    float dt = engine::Time::DeltaTime();
    if (step_ == BounceAnimation::BOUNCE) {
        StepDropIn(dt);
    } else {
        StepFlight(dt);
    }
}

void Bounce::StepDropIn(float dt) {
    auto& transform = GetTransform();
    glm::vec3 p = transform.Position();
    if (count_ >= 3) {
        transform.SetPosition(glm::vec3(p.x, target.y, p.z));
        // Cleared before the listener is called, so a Fall started from inside that call keeps
        // running.
        running_ = false;
        if (notify && listener) listener->AddToMesh(GetGameObject(), type);
        return;
    }
    // From time 0 the drop lasts 20 / 100 = 0.2 s. The rebounds are half sine waves of pi / 10 and
    // pi / 20 seconds.
    float a = count_ == 0 ? DROP_HEIGHT - DROP_SPEED * time
                          : std::sin(time * static_cast<float>(count_) * 10.0f) * ampl_;
    h_ = a;
    // Strictly below zero, because a rebound at time 0 has height exactly 0 and must not count as
    // a touch-down.
    if (a < 0.0f) {
        if (count_ == 0 && notify && listener) {
            std::string sound = type.block ? type.block->sound : std::string();
            listener->FirstHitOfObject(*this, p, sound);
        }
        time = 0.0f;
        ampl_ *= 0.25f;
        ++count_;
        h_ = 0.0f;
        a = 0.0f;
    }
    transform.SetPosition(glm::vec3(p.x, target.y + a, p.z));
    time += dt;
}

void Bounce::StepFlight(float dt) {
    // From 30 to -100 at 98 per second takes about 1.33 s.
    if (speed_.y <= FLIGHT_END_SPEED) {
        running_ = false;
        GetGameObject().SetActive(false);
        return;
    }
    speed_.y -= GRAVITY * dt;
    auto& transform = GetTransform();
    glm::vec3 p = transform.Position();
    transform.RotateAround(p + glm::vec3(0.5f), rot_, TUMBLE_DEGREES_PER_SECOND * dt);
    // The pivot is off the object's origin, so the turn has moved the position and it is read
    // again here.
    transform.SetPosition(transform.Position() + speed_ * dt);
}

}  // namespace game
