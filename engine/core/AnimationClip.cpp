/*
 * Turns JSON descriptions of clips into checked key lists and samples them at a given time.
 * ReadAll checks each clip and hands its tracks to ReadTrack, so Sample gets a positive length and
 * strictly rising key times from clips read here. Sampling treats the clip as a ring in which the
 * last key leads to the first.
 */
#include "engine/core/AnimationClip.h"

#include <cmath>

#include <glm/common.hpp>

namespace engine {

namespace {

glm::vec3 ReadVector(const JsonValue& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
        throw JsonError(where + ": expected three numbers");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

AnimationTrack ReadTrack(const std::string& part, const JsonValue& keys, float length, const std::string& where) {
    if (!keys.is_array() || keys.empty()) throw JsonError(where + ": expected a list of keys");
    AnimationTrack track{part, {}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::string at = where + " key " + std::to_string(i);
        const JsonValue& key = keys[i];
        if (!key.is_array() || key.size() != 3 || !key[0].is_number()) {
            throw JsonError(at + ": expected [time, [x, y, z], [rx, ry, rz]]");
        }
        AnimationKey read{key[0].get<float>(), ReadVector(key[1], at), ReadVector(key[2], at)};
        // Equal times are refused too, so neighbouring keys are always some time apart. A key may
        // sit exactly at the clip's length.
        if (read.time < 0.0f || read.time > length || (!track.keys.empty() && read.time <= track.keys.back().time)) {
            throw JsonError(at + ": times must rise within the clip's length");
        }
        track.keys.push_back(read);
    }
    return track;
}

}  // namespace

AnimationKey AnimationClip::Sample(const AnimationTrack& track, float time) const {
    const std::vector<AnimationKey>& keys = track.keys;
    if (keys.empty()) return {};
    // fmod keeps the sign of the time, so a negative one needs the length added: with length 2,
    // -0.5 stays -0.5 here and becomes 1.5 below.
    float t = length > 0.0f ? std::fmod(time, length) : 0.0f;
    if (t < 0.0f) t += length;
    // The span that holds t; after the last key the clip blends back into the first.
    std::size_t next = 0;
    while (next < keys.size() && keys[next].time <= t) ++next;
    // next is now the first key later than t. With none later the span ends at the first key, and
    // with t before the first key it starts at the last; a lone key serves as both ends.
    const AnimationKey& from = keys[next == 0 ? keys.size() - 1 : next - 1];
    const AnimationKey& to = keys[next == keys.size() ? 0 : next];
    float start = from.time, end = to.time;
    // Moves the wrapped end by one length so the span's times stay in order. With length 2 and
    // keys at 0.5 and 1.5, t = 0.25 lies between -0.5 and 0.5, a share of 0.75, and t = 1.75 lies
    // between 1.5 and 2.5, a share of 0.25.
    if (next == 0) start -= length;
    if (next == keys.size()) end += length;
    float share = end > start ? (t - start) / (end - start) : 0.0f;
    // Angles are mixed as plain numbers, so going from 350 to 10 degrees turns back through 180
    // and not across 360.
    return {t, glm::mix(from.position, to.position, share), glm::mix(from.rotation, to.rotation, share)};
}

std::vector<AnimationClip> AnimationClip::ReadAll(const JsonValue& clips, const std::string& where) {
    if (!clips.is_object()) throw JsonError(where + ": clips: expected an object");
    std::vector<AnimationClip> read;
    for (const auto& [name, clip] : clips.items()) {
        std::string at = where + ": clip '" + name + "'";
        if (!clip.is_object() || !clip.contains("length") || !clip["length"].is_number() ||
            clip["length"].get<float>() <= 0.0f)
            throw JsonError(at + ": expected a positive \"length\"");
        AnimationClip made{name, clip["length"].get<float>(), {}};
        const JsonValue tracks = clip.value("tracks", JsonValue::object());
        if (!tracks.is_object()) throw JsonError(at + ": tracks: expected an object");
        for (const auto& [part, keys] : tracks.items()) {
            made.tracks.push_back(ReadTrack(part, keys, made.length, at + " part '" + part + "'"));
        }
        read.push_back(std::move(made));
    }
    return read;
}

}  // namespace engine
