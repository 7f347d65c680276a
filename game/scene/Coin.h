#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "game/scene/HopMotion.h"

namespace game {

class BlockWorldHost;

// Phases of a world coin.
enum class Coin2AnimationStep { NONE = 0, BOUNCE = 1, TIME_GAP = 2, FLEW = 3 };

// A world coin: activation starts three hops to `target`, a rest of 0.5 s and a flight of about
// 0.5 s to the coin counter, where its value is credited once; deactivation at any point drops the
// flight without crediting (whoever deactivated it has taken the value).
class Coin : public engine::Cloneable<Coin> {
public:
    static constexpr float REST_SECONDS = 0.5f;

    glm::vec3 target{0.0f};  // landing point of the hops
    double value = 0;        // coins credited on arrival
    glm::vec3 up{0.0f, HopMotion::LIFT, 0.0f};
    BlockWorldHost* levels = nullptr;             // credited on arrival; lives for the whole run
    std::function<engine::Ray()> counterRay;      // the camera ray through the coin counter

    Coin2AnimationStep Step() const { return step_; }
    const HopMotion& Hops() const { return hops_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Fly(float dt);
    void Arrive();

    HopMotion hops_;
    Coin2AnimationStep step_ = Coin2AnimationStep::NONE;
    float time_ = 0.0f;
    glm::vec3 endPosition_{0.0f};
};

}  // namespace game
