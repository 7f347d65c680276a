/*
 * Carries a token through hops, a rest and a flight, one phase step per frame, until it is
 * credited and switched off. The phases share time_, which is set back to zero at each change and
 * counts plain seconds in the rest but double in the flight.
 */
#include "game/scene/Pickup.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/construction/BlockWorldHost.h"
#include "game/scene/Coin.h"

namespace game {

namespace {
// Compared with time_, which grows by twice the frame time in flight, so the limit is reached
// after about one second.
constexpr float FLIGHT_LIMIT = 2.0f;
constexpr float ARRIVAL_DISTANCE_SQUARED = 5.0f;
}  // namespace

void Pickup::Pull(int resourceIndex, const glm::vec3& landing, RaySource get) {
    GetGameObject().SetActive(true);
    index = resourceIndex;
    get_ = std::move(get);
    hops_.Begin(GetTransform().Position(), landing);
    phase_ = Phase::HOPS;
    time_ = 0.0f;
    // The first hop step runs at once, in the frame of the pull.
    GetTransform().SetPosition(hops_.Advance(engine::Time::DeltaTime()));
}

void Pickup::OnDisable() { phase_ = Phase::IDLE; }

void Pickup::Update() {
    float dt = engine::Time::DeltaTime();
    auto& transform = GetTransform();
    switch (phase_) {
        case Phase::IDLE:
            return;
        case Phase::HOPS:
            if (!hops_.Done()) {
                transform.SetPosition(hops_.Advance(dt));
                return;
            }
            transform.SetPosition(hops_.target + glm::vec3(0.0f, HopMotion::LIFT, 0.0f));
            phase_ = Phase::REST;
            time_ = 0.0f;
            return;
        case Phase::REST:
            time_ += dt;
            if (time_ < Coin::REST_SECONDS) return;
            phase_ = Phase::FLIGHT;
            time_ = 0.0f;
            // The first step runs at once because it sets endPosition_, which the arrival test
            // reads in the next frame.
            FlightStep(dt);
            return;
        case Phase::FLIGHT: {
            glm::vec3 left = transform.Position() - endPosition_;
            if (glm::dot(left, left) < ARRIVAL_DISTANCE_SQUARED || time_ >= FLIGHT_LIMIT || !get_) {
                // Leaving FLIGHT before the credit keeps a repeated Update from paying the value
                // twice.
                phase_ = Phase::IDLE;
                if (levels) levels->ResourceFlew(index, value);
                GetGameObject().SetActive(false);
                return;
            }
            FlightStep(dt);
            return;
        }
    }
}

void Pickup::FlightStep(float dt) {
    if (!get_) return;
    auto& transform = GetTransform();
    // Asked anew at each step, so the flight follows a counter whose ray changes.
    endPosition_ = HopMotion::FlightEnd(get_(index), transform.Position());
    time_ += 2.0f * dt;
    glm::vec3 from = hops_.target + glm::vec3(0.0f, HopMotion::LIFT, 0.0f);
    // The cube makes a slow start: at time_ 0.5 an eighth of the way is covered, at 0.8 about
    // half.
    transform.SetPosition(engine::Mathf::Lerp(from, endPosition_, time_ * time_ * time_));
}

}  // namespace game
