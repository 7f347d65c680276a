#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "game/scene/HopMotion.h"

namespace game {

class BlockWorldHost;

// A resource token of one floor type: Pull hops it to a landing point, rests it 0.5 s and flies it
// to that resource's counter, where its value is credited once. Deactivation drops it uncredited.
class Pickup : public engine::Cloneable<Pickup> {
public:
    using RaySource = std::function<engine::Ray(int)>;

    double value = 0;  // resource credited on arrival; set before Pull
    int index = 0;     // floor-type index of the resource
    BlockWorldHost* levels = nullptr;  // credited on arrival; lives for the whole run

    // Activates the pickup and starts its hops to `target`; `get` gives the ray through the counter
    // of a resource index.
    void Pull(int resourceIndex, const glm::vec3& landing, RaySource get);

    bool IsFlying() const { return phase_ == Phase::FLIGHT; }

    void OnDisable() override;
    void Update() override;

private:
    enum class Phase { IDLE, HOPS, REST, FLIGHT };

    void FlightStep(float dt);

    HopMotion hops_;
    RaySource get_;
    Phase phase_ = Phase::IDLE;
    float time_ = 0.0f;
    glm::vec3 endPosition_{0.0f};
};

}  // namespace game
