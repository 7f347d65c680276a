#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "game/foundation/BlockInfo.h"

namespace engine {
class GameObject;
}

namespace game {

class Bounce;

// Hears the two moments of a drop-in on which the game's rules hang. The block world implements
// it; tests record the calls.
class LandingListener {
public:
    virtual ~LandingListener() = default;
    // First touch-down: `position` is the object's last position above its cell, `sound` the
    // block kind's sound name.
    virtual void FirstHitOfObject(Bounce& bounce, const glm::vec3& position, const std::string& sound) = 0;
    // The object came to rest in its cell; `info` is the whole block it shows.
    virtual void AddToMesh(engine::GameObject& object, const BlockInfo& info) = 0;
};

}  // namespace game
