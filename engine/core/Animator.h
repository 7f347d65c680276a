#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Transform;

// Plays looping clips of rigid parts on the objects below its own, one state at a time, driven by
// named triggers: a trigger that names a clip switches to it (blending over `blendTime`), one that
// names the playing clip is used up without a change. The parts are found by name when the
// component wakes, and their poses then are the rest poses the clips move them from.
class Animator : public Cloneable<Animator> {
public:
    std::shared_ptr<const std::vector<AnimationClip>> clips;
    std::string defaultState = "Idle";  // the clip played first
    float speed = 1.0f;                 // playback rate
    float blendTime = 0.15f;            // seconds a switch blends over

    void Awake() override;
    void Update() override;

    // Asks for the state of that name; it stays asked for until used or reset.
    void SetTrigger(std::string_view name);
    // Drops a trigger not used yet.
    void ResetTrigger(std::string_view name);
    // The clip playing now (empty before the first update without clips).
    const std::string& State() const { return state_; }
    // A trigger set and not used yet, or empty.
    const std::string& PendingTrigger() const { return trigger_; }

private:
    struct Part {
        Transform* transform = nullptr;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    const AnimationClip* Find(std::string_view name) const;
    void Bind();
    void Pose();
    // The pose of a part under a clip at a time: rest pose moved by the clip's key.
    void PoseOf(const AnimationClip* clip, float time, const std::string& part, const Part& rest, glm::vec3& position,
                glm::quat& rotation) const;

    std::vector<std::pair<std::string, Part>> parts_;
    std::string state_;
    std::string trigger_;
    const AnimationClip* current_ = nullptr;
    const AnimationClip* previous_ = nullptr;
    float time_ = 0.0f;
    float previousTime_ = 0.0f;
    float blend_ = 1.0f;  // share of the current clip in the pose
};

}  // namespace engine
