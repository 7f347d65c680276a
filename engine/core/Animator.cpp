/*
 * Runs one clock for the current clip and one for the clip being left, and each frame writes the
 * resulting pose into the bound transforms. Awake has to come first, because Bind records the
 * transforms and their rest poses there. Update then uses up a waiting trigger, advances the
 * clocks and calls Pose, which gets its poses from PoseOf. They are built on the recorded rest
 * pose and not on the last frame's, so errors don't add up.
 */
#include "engine/core/Animator.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"

namespace engine {

// The result points into the clips list and holds only as long as that list lives; null means no
// clip has the name.
const AnimationClip* Animator::Find(std::string_view name) const {
    if (!clips) return nullptr;
    for (const AnimationClip& clip : *clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

void Animator::Awake() {
    Bind();
    current_ = Find(defaultState);
    state_ = current_ ? current_->name : defaultState;
}

void Animator::Bind() {
    // A copy made from a template comes with the template's parts: find this object's own.
    parts_.clear();
    if (!clips) return;
    for (const AnimationClip& clip : *clips) {
        for (const AnimationTrack& track : clip.tracks) {
            // Several clips may move the same part; binding it once keeps a single rest pose for
            // it.
            bool known = std::any_of(parts_.begin(), parts_.end(), [&](const auto& p) { return p.first == track.part; });
            if (known) continue;
            GameObject* object = GetGameObject().FindInDescendants(track.part);
            if (!object) continue;
            Transform& transform = object->GetTransform();
            parts_.push_back({track.part, Part{&transform, transform.LocalPosition(), transform.LocalRotation()}});
        }
    }
}

// One trigger is held at a time, so a second call before the next Update replaces the first.
void Animator::SetTrigger(std::string_view name) { trigger_ = std::string(name); }

void Animator::ResetTrigger(std::string_view name) {
    if (trigger_ == name) trigger_.clear();
}

void Animator::Update() {
    float dt = Time::DeltaTime() * speed;
    if (!trigger_.empty()) {
        if (trigger_ != state_) {
            // The clip being left keeps its own clock and goes on moving while it fades out.
            previous_ = current_;
            previousTime_ = time_;
            current_ = Find(trigger_);
            state_ = trigger_;
            time_ = 0.0f;
            // With no blend time or no clip to blend from, the switch is immediate, and a share of
            // 1 also skips the division by blendTime below.
            blend_ = blendTime > 0.0f && previous_ ? 0.0f : 1.0f;
        }
        trigger_.clear();
    }
    time_ += dt;
    previousTime_ += dt;
    // The blend ignores the playback speed: with a blendTime of 0.15, a frame of 0.03 seconds adds
    // 0.2 at any speed.
    if (blend_ < 1.0f) blend_ = std::min(1.0f, blend_ + Time::DeltaTime() / blendTime);
    Pose();
}

void Animator::Pose() {
    for (const auto& [name, part] : parts_) {
        glm::vec3 position;
        glm::quat rotation;
        PoseOf(current_, time_, name, part, position, rotation);
        if (blend_ < 1.0f) {
            glm::vec3 fromPosition;
            glm::quat fromRotation;
            PoseOf(previous_, previousTime_, name, part, fromPosition, fromRotation);
            position = glm::mix(fromPosition, position, blend_);
            rotation = glm::slerp(fromRotation, rotation, blend_);
        }
        part.transform->SetLocalPosition(position);
        part.transform->SetLocalRotation(rotation);
    }
}

void Animator::PoseOf(const AnimationClip* clip, float time, const std::string& part, const Part& rest,
                      glm::vec3& position, glm::quat& rotation) const {
    position = rest.restPosition;
    rotation = rest.restRotation;
    if (!clip) return;
    for (const AnimationTrack& track : clip->tracks) {
        if (track.part != part) continue;
        AnimationKey key = clip->Sample(track, time);
        position += key.position;
        // The key's turn is applied about the part's own axes at rest, whereas its offset above is
        // added along the parent's axes.
        rotation = rest.restRotation * Rotation::FromEuler(key.rotation);
        return;
    }
}

}  // namespace engine
