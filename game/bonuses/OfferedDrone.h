#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {

// What the drone's offer scene needs of the drone on its object: to stop flying while the scene
// holds it, a point over the building to fly back out to, and its lights, which the scene lifts
// above the dimmer. A drone object without it is staged all the same and flies back where it was.
class OfferedDrone {
public:
    virtual ~OfferedDrone() = default;
    virtual void StopForOffer() = 0;
    virtual glm::vec3 ReturnPoint() = 0;
    virtual engine::GameObject* Lights() = 0;
};

}  // namespace game
