/*
 * Walks a character along lists of waypoints, rests between them and works the doors on its way.
 * Update either counts down the idle time or calls Walk; when the waypoints run out, CreateNewPath
 * starts a rest and asks the controller for the next path, which arrives through SetPath. isWalk,
 * idleTime and isGenerated carry the state between these calls. Awake must run before the skin,
 * the shadows or the animation can take effect, as it collects the renderers and the animator.
 */
#include "game/scene/Npc.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/Extensions.h"
#include "game/scene/Door.h"
#include "game/scene/NpcController.h"

namespace game {

namespace {
constexpr const char* WALKING = "Walking";
constexpr const char* IDLE = "Idle";
constexpr float DOOR_AHEAD = 1.0f;
constexpr float DOOR_BEHIND = 1.5f;
constexpr float DOOR_WAIT = 0.5f;

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int Nearest(float value) { return static_cast<int>(std::lround(value)); }
}  // namespace

void Npc::Awake() {
    animator_ = GetGameObject().GetComponentInChildren<engine::Animator>(true);
    renderers_ = GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
}

// Draws once and keeps the result for good, even through Reset. The type has to be set before,
// since a cow gets a slower range.
void Npc::DrawPace(engine::Random& random) {
    if (paceDrawn_) return;
    paceDrawn_ = true;
    speed = type == NpcType::COW ? random.Range(0.8f, 1.2f) : random.Range(1.4f, 2.5f);
    // The animation runs at normal rate at DEFAULT_SPEED and scales with the pace, so the steps
    // fit the ground covered.
    if (animator_) animator_->speed = speed / DEFAULT_SPEED;
}

void Npc::SetPath(std::vector<glm::vec2> path) {
    path_ = std::move(path);
    isGenerated = true;
    // One that landed before its first path came stands waiting (a negative idle time): the path
    // starts it, or it would stand for good.
    if (!isWalk && idleTime < 0.0f) idleTime = 0.0f;
}

void Npc::OnTheGround() {
    SetWalk(!path_.empty());
}

// Drops the path and the progress on it but keeps skin, pace and character. The idle time of 0
// runs out at the next Update with time passed, which sets it walking again.
void Npc::Reset() {
    SetWalk(false);
    idleTime = 0.0f;
    current = 0;
    isGenerated = false;
    path_.clear();
}

void Npc::SetSkin(const std::string& name, NpcType kind) {
    type = kind;
    Extensions::SetSkin(renderers_, kind, name);
}

void Npc::SetCharacter(const Character* record) {
    character_ = record;
    if (character_) {
        // The glow is made once, for the first character, and only switched on and off afterwards;
        // its scale comes from the type at that moment.
        if (!glow_ && controller && controller->GetGlowPrefab()) {
            glow_ = GetScene().Instantiate(*controller->GetGlowPrefab(), &GetGameObject());
            glow_->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            // The cat is low and long: its glow is half as tall.
            glow_->GetTransform().SetLocalScale(type == NpcType::CAT ? glm::vec3(3.0f, 1.5f, 3.0f) : glm::vec3(3.0f));
        }
        if (glow_) glow_->SetActive(true);
        SetShadows(false);
        return;
    }
    // A null record lands here, and shadows come back only if a glow was showing.
    if (glow_ && glow_->ActiveSelf()) {
        glow_->SetActive(false);
        SetShadows(true);
    }
}

void Npc::SetShadows(bool enable) {
    for (engine::MeshRenderer* renderer : renderers_) {
        renderer->castShadows = enable;
        renderer->receiveShadows = enable;
    }
}

void Npc::SetWalk(bool walk) {
    // Repeated calls must not fire the animation trigger again.
    if (walk == isWalk) return;
    isWalk = walk;
    if (!animator_) return;
    // Clears the opposite trigger first, so that one still pending can't undo the new state.
    animator_->ResetTrigger(walk ? IDLE : WALKING);
    animator_->SetTrigger(walk ? WALKING : IDLE);
}

void Npc::Update() {
    float dt = engine::Time::DeltaTime();
    if (!isWalk) {
        // A negative idle time while standing means waiting without end: nothing counts down until
        // another method sets it.
        if (idleTime >= 0.0f) {
            idleTime -= dt;
            if (idleTime < 0.0f) SetWalk(true);
        }
        return;
    }
    Walk(dt);
}

void Npc::Walk(float dt) {
    if (current < static_cast<int>(path_.size())) {
        engine::Transform& transform = GetTransform();
        glm::vec3 p = transform.Position();
        // A waypoint's y is the world's z; the height stays the character's own, so the path never
        // moves it up or down.
        glm::vec3 w(path_[static_cast<std::size_t>(current)].x, p.y, path_[static_cast<std::size_t>(current)].y);
        glm::vec3 toward = w - p;
        // ARRIVED is compared with the squared distance.
        if (glm::dot(toward, toward) > ARRIVED) {
            transform.SetRotation(
                engine::Rotation::Slerp(transform.Rotation(), engine::Rotation::LookRotation(toward), dt * TURN_RATE));
            // It heads for a point well ahead of the waypoint along its facing, so it curves in.
            transform.SetPosition(engine::Mathf::MoveTowards(p, w + transform.Forward() * 10.0f, dt * speed));
            CheckDoor();
            return;
        }
        // Between waypoints the walk goes on next frame; past the last one it falls through to
        // CreateNewPath.
        ++current;
        if (current < static_cast<int>(path_.size())) return;
    }
    CreateNewPath();
}

void Npc::CreateNewPath() {
    if (!isGenerated) return;  // walks in place until a fresh path comes
    // Cleared before the request below, so a SetPath made in answer to it marks the new path as
    // fresh.
    isGenerated = false;
    SetWalk(false);
    idleTime = (controller ? controller->random : engine::Random::Shared()).Range(2.0f, 5.0f);
    glm::vec2 start;
    // The next path starts at the last waypoint reached: after five waypoints current is 5 and the
    // start is path_[4]. Without one, the position rounded to whole cells serves.
    if (current - 1 >= 0 && current - 1 < static_cast<int>(path_.size())) {
        start = path_[static_cast<std::size_t>(current - 1)];
    } else {
        glm::vec3 p = GetTransform().Position();
        start = glm::vec2(std::round(p.x), std::round(p.z));
    }
    if (controller) controller->RegenerateNewPath(*this, start);
    // Reset only now, because the start above is derived from it.
    current = 0;
}

Door* Npc::DoorAt(const glm::vec3& point) const {
    return GetAsDoor(Nearest(point.x), 0, Nearest(point.z));
}

// Opens a closed door one unit ahead and shuts an open one 1.5 units behind. Facing +x at x = 6.4,
// it looks at cells 7 and 5.
void Npc::CheckDoor() {
    glm::vec3 p = GetTransform().Position();
    glm::vec3 forward = GetTransform().Forward();
    if (Door* ahead = DoorAt(p + forward * DOOR_AHEAD); ahead && ahead->isClosed()) {
        ahead->Open();
        SetWalk(false);
        // A short stand while the door opens; current is untouched, so the walk resumes toward the
        // same waypoint.
        idleTime = DOOR_WAIT;
    }
    if (Door* behind = DoorAt(p - forward * DOOR_BEHIND); behind && behind->isOpened()) behind->Close(true, true);
}

}  // namespace game
