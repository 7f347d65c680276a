/*
 * Takes a coin through hops, a rest and a flight, with each phase starting the next from Update.
 * Activation restarts the chain from where the object stands. The field time_ counts seconds in
 * the rest but is the curve parameter in the flight, so it is zeroed on each change. Arrive is the
 * one place that credits the value.
 */
#include "game/scene/Coin.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/construction/BlockWorldHost.h"

namespace game {

namespace {
constexpr float FLIGHT_LIMIT = 2.0f;
constexpr float ARRIVAL_DISTANCE_SQUARED = 5.0f;
}  // namespace

void Coin::OnEnable() {
    hops_.Begin(GetTransform().Position(), target);
    time_ = 0.0f;
    step_ = Coin2AnimationStep::BOUNCE;
}

void Coin::OnDisable() { step_ = Coin2AnimationStep::NONE; }

void Coin::Update() {
    float dt = engine::Time::DeltaTime();
    switch (step_) {
        case Coin2AnimationStep::NONE:
            return;
        case Coin2AnimationStep::BOUNCE:
            hops_.target = target;  // the building may have moved the landing point down meanwhile
            GetTransform().SetPosition(hops_.Advance(dt));
            if (hops_.Done()) {
                // The flight interpolates from this same raised point, so it starts without a
                // jump.
                GetTransform().SetPosition(target + up);
                time_ = 0.0f;
                step_ = Coin2AnimationStep::TIME_GAP;
            }
            return;
        case Coin2AnimationStep::TIME_GAP:
            time_ += dt;
            if (time_ >= REST_SECONDS) {
                step_ = Coin2AnimationStep::FLEW;
                time_ = 0.0f;
            }
            return;
        case Coin2AnimationStep::FLEW:
            Fly(dt);
            return;
    }
}

void Coin::Fly(float dt) {
    // With no counter ray to aim at, the coin arrives at once and is still credited.
    if (time_ >= FLIGHT_LIMIT || !counterRay) {
        Arrive();
        return;
    }
    auto& transform = GetTransform();
    // Recomputed every frame so the coin ends over the counter whatever the camera did meanwhile.
    endPosition_ = HopMotion::FlightEnd(counterRay(), transform.Position());
    time_ += 2.0f * dt;
    // The cube gives a slow start: after 0.25 s time_ is 0.5 and the coin has covered 0.125 of the
    // way.
    glm::vec3 position = engine::Mathf::Lerp(target + up, endPosition_, time_ * time_ * time_);
    transform.SetPosition(position);
    glm::vec3 left = position - endPosition_;
    if (glm::dot(left, left) < ARRIVAL_DISTANCE_SQUARED) Arrive();
}

void Coin::Arrive() {
    // Left before crediting, so no later Update can credit the same coin again.
    step_ = Coin2AnimationStep::NONE;
    if (levels) levels->CoinFlew(value);
    GetGameObject().SetActive(false);
}

}  // namespace game
