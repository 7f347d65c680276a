#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "game/bonuses/OfferedDrone.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// The drone that now and then flies in over the building, wanders about the middle of the screen
// and flies away. Tapped while ready it brings coins (the level controller decides how). It comes
// within reach of a wandering point, hovers five more seconds, then leaves by itself, still
// tappable; a tap, the reward or a tap challenge sends it away untappable. Every departure arms
// the next drone. Its lights (the display's sprites over its propellers) flicker all the time.
class Drone : public engine::Cloneable<Drone>, public OfferedDrone {
public:
    static constexpr float FLY_SPEED = 50;
    static constexpr float LEAVE_SPEED = 1000;
    static constexpr float HOVER_TIME = 5;
    static constexpr float LEAVE_TIME = 5;
    static constexpr float WANDER = 5;  // half the side of the square around the screen centre

    glm::vec2 half{0.5f, 0.5f};  // viewport point it wanders around
    glm::vec3 target{0.0f};
    glm::vec3 velocity{0.0f};
    glm::quat targetRotation{1, 0, 0, 0};
    glm::quat rotationVelocity{0, 0, 0, 0};
    float rotationSpeed = 0;
    float timeToNewPoint = -1;
    float timeToNewRotation = -1;
    float timeToBackLight = -1;
    float timeToShow = -1;  // the hover's countdown; -1 until it starts
    bool isFly = true;      // false while a bonus scene holds it
    bool isFlyAway = false;
    bool IsReady = true;
    float droneSpeed = FLY_SPEED;
    std::vector<engine::GameObject*> propellers;
    engine::GameObject* droneLights = nullptr;
    engine::AudioSource* audio = nullptr;  // the hum loop
    // Draws the wandering points, headings and flicker; seeded so a test sees one flight.
    engine::Random random{0xd207eu};

    // Sends the drone in unless it is already out.
    void Show();
    // Puts it above the main camera and picks its first point.
    void Recalculate();
    // A point at the drone's height on the main camera's ray through `half`, moved at random by up
    // to WANDER in x and z.
    glm::vec3 GetRandomPoint();
    // Leaves; a drone that goes by itself (its hover is over) stays tappable.
    void FlyAway(bool canClick = false);
    void Evacuate() { FlyAway(false); }
    // A bonus scene holds it: no motion and no timers, the lights go on.
    void Stop() { isFly = false; }
    bool IsFlying() const { return isFly; }

    // What the offer scene asks of the drone it holds.
    void StopForOffer() override { Stop(); }
    glm::vec3 ReturnPoint() override { return GetRandomPoint(); }
    engine::GameObject* Lights() override { return droneLights; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void GetNewPoint();
    void Fly(float deltaTime);
    void Flicker(float deltaTime);
    void FadeHum(float volume, float duration);

    engine::Tween humTween;
};

}  // namespace game
