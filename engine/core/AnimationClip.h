#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Json.h"

namespace engine {

// One key of a part's motion: at `time` seconds into the clip, the part stands moved by
// `position` (units, in its parent's space) and turned by `rotation` (Euler degrees) from its rest
// pose. Between keys both are interpolated linearly.
struct AnimationKey {
    float time = 0.0f;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
};

// The keys of one part, found by its object's name below the animated object.
struct AnimationTrack {
    std::string part;
    std::vector<AnimationKey> keys;  // in time order
};

// A looping motion of rigid parts, such as a walk or an idle breath: it repeats every `length`
// seconds, the last key blending into the first.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    std::vector<AnimationTrack> tracks;

    // The pose of a track at a time (wrapped into the clip's length).
    AnimationKey Sample(const AnimationTrack& track, float time) const;

    // Reads clips from a JSON object: name -> {"length": seconds, "tracks": {part: [[time,
    // [x, y, z], [rx, ry, rz]], ...]}}. Throws JsonError naming `where`, the clip and the key at fault.
    static std::vector<AnimationClip> ReadAll(const JsonValue& clips, const std::string& where);
};

}  // namespace engine
