/*
 * Moves a coin through hops and a rest in its parent's space, then stays in DONE with the object
 * still active. HopMotion supplies only the progress and the hop height; the position is put
 * together here.
 */
#include "game/scene/Coin2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/scene/Coin.h"

namespace game {

void Coin2::Start() {
    hops_.Begin(GetTransform().LocalPosition(), target, RISE);
    phase_ = Phase::HOPS;
}

void Coin2::Update() {
    float dt = engine::Time::DeltaTime();
    auto& transform = GetTransform();
    switch (phase_) {
        case Phase::IDLE:
        case Phase::DONE:
            return;
        case Phase::HOPS: {
            // Tested before advancing, so the last hop position is shown for a frame before the
            // coin snaps to the target.
            if (hops_.Done()) {
                transform.SetLocalPosition(target);
                phase_ = Phase::REST;
                return;
            }
            // The returned position is dropped, since here the base height must move from start to
            // target too.
            hops_.Advance(dt);
            using engine::Mathf;
            const glm::vec3& from = hops_.start;
            float p = hops_.progress;
            transform.SetLocalPosition(glm::vec3(Mathf::Lerp(from.x, target.x, p),
                                                 Mathf::Lerp(from.y, target.y, p) + hops_.h,
                                                 Mathf::Lerp(from.z, target.z, p)));
            return;
        }
        case Phase::REST:
            rest_ += dt;
            if (rest_ >= Coin::REST_SECONDS) phase_ = Phase::DONE;
            return;
    }
}

}  // namespace game
