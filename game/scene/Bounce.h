#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/foundation/BlockInfo.h"

namespace game {

class LandingListener;

// Which animation a Bounce runs: the knock-off flight or the drop-in.
enum class BounceAnimation { FALLING = 0, BOUNCE = 1 };

// Drops a placed object into its cell from 20 units up (100 units per second), rebounds it twice
// (1.5 and 0.375 units) and rests it, reporting the first touch-down and the rest to its listener.
// It also throws a knocked-off block: a tumbling ballistic flight that ends by deactivating the
// object, so the object goes back to its pool.
class Bounce : public engine::Cloneable<Bounce> {
public:
    static constexpr float DROP_HEIGHT = 20.0f;
    static constexpr float DROP_SPEED = 100.0f;

    glm::vec3 target{0.0f};  // drop-in: resting position; flight: x and z are the horizontal speed
    float time = 0.0f;       // seconds in the current phase, seeded with the start offset
    BlockInfo type;          // the block the object shows, handed back whole on rest
    bool notify = true;      // whether the touch-down and the rest are reported
    LandingListener* listener = nullptr;  // who hears the reports; lives for the whole run

    // Starts the knock-off flight (isFalling) or the drop-in whose fall is `startTime` seconds
    // along; a restarted drop-in rests where the object stands now.
    void Fall(bool isFalling, float startTime = 0.0f, bool notify = true);
    // Moves the running animation `rows` rows down with the building (position, rest and block).
    void ShiftDown(int rows);

    // Touch-downs so far (0 while falling) and the current height above the rest.
    int Count() const { return count_; }
    float Height() const { return h_; }
    BounceAnimation Step() const { return step_; }
    // Tumble axis of the knock-off flight.
    const glm::vec3& RotationAxis() const { return rot_; }
    // True while an animation is running.
    bool IsRunning() const { return running_; }

    void Update() override;

private:
    void StepDropIn(float dt);
    void StepFlight(float dt);

    float ampl_ = 6.0f;
    int count_ = 0;
    float h_ = DROP_HEIGHT;
    glm::vec3 speed_{0.0f};
    glm::vec3 rot_{0.0f};
    BounceAnimation step_ = BounceAnimation::BOUNCE;
    bool running_ = false;
};

}  // namespace game
