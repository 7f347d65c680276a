#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/foundation/Character.h"
#include "game/scene/SkinsController.h"

namespace engine {
class Animator;
class Random;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class Door;
class NpcController;

// A character of a floor: a person, the cat or a cow. It walks the path its controller planned,
// turning smoothly toward each waypoint, stands two to five seconds between walks, opens a closed
// door ahead of it (and waits half a second while it swings) and closes an open one behind it. One
// of the player's own characters wears that character's skin and a glow and casts no shadow.
class Npc : public engine::Cloneable<Npc> {
public:
    static constexpr float DEFAULT_SPEED = 1.6f;  // walk speed at which the walk clip plays at its own rate
    static constexpr float TURN_RATE = 10.0f;
    static constexpr float ARRIVED = 0.1f;  // squared distance at which a waypoint counts as reached

    // Where it finds the doors of its floor; finds none unless the block world sets it.
    std::function<Door*(int x, int y, int z)> GetAsDoor = [](int, int, int) -> Door* { return nullptr; };
    int level = 0;  // the floor it belongs to
    NpcController* controller = nullptr;
    NpcType type = NpcType::HUMAN;
    float speed = DEFAULT_SPEED;
    float idleTime = 0.0f;  // time left to stand; below 0 it stands until something starts it
    int current = 0;        // the waypoint walked to
    bool isWalk = false;
    bool isGenerated = false;  // a fresh path came and was not walked to its end yet

    void Awake() override;
    void Update() override;

    // Draws its walking pace the first time it is made ready (a pooled one keeps it): a cow's
    // from 0.8 to 1.2, others' from 1.4 to 2.5 units a second; the walk clip follows it.
    void DrawPace(engine::Random& random);

    const std::vector<glm::vec2>& Path() const { return path_; }
    // A planned path arrives: it replaces the walk and counts as fresh.
    void SetPath(std::vector<glm::vec2> path);
    // It came to rest after its drop-in: it walks when its path has come, else it stands.
    void OnTheGround();
    // Back to standing, about to walk, with no path.
    void Reset();
    void SetSkin(const std::string& name, NpcType kind);
    // One of the player's characters (a glow, no shadow), or a plain one (null: no glow). The
    // record stays in the level controller's list, whose entries never move.
    void SetCharacter(const Character* record);
    const Character* GetCharacter() const { return character_; }
    void SetShadows(bool enable);
    // Raised each time the controller makes it ready, so a path planned for an earlier life of a
    // pooled character is told apart and dropped.
    uint64_t Generation() const { return generation_; }
    void NextGeneration() { ++generation_; }
    engine::GameObject* Glow() const { return glow_; }

private:
    void SetWalk(bool walk);
    void Walk(float dt);
    // At the end of a walk: stand a while and ask for the next path, once a fresh one came.
    void CreateNewPath();
    void CheckDoor();
    Door* DoorAt(const glm::vec3& point) const;

    std::vector<glm::vec2> path_;
    const Character* character_ = nullptr;
    engine::Animator* animator_ = nullptr;
    std::vector<engine::MeshRenderer*> renderers_;
    engine::GameObject* glow_ = nullptr;
    bool paceDrawn_ = false;
    uint64_t generation_ = 0;
};

}  // namespace game
