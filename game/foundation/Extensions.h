#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "game/scene/SkinsController.h"

namespace engine {
class Component;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// Shared static helpers: the number-text rule, small collection and text operations, curves and
// frame-time steps, and the length-prefixed text writer of the save file.
class Extensions {
public:
    // The 12 one-letter magnitude suffixes, from thousands on; two-letter ones follow.
    static const std::array<const char*, 12> symbols;
    static constexpr float ExpK = 4.0f;
    static constexpr float Exp2K = 4.0f;

    // Display text of an amount: up to three leading digits, at most two truncated decimals and a
    // magnitude suffix ("1.99K", "45.6ab"). `isDecimal` adds decimals below 1000 ("1.07").
    static std::string ToKMB(double num, bool isDecimal = false);
    // The suffix of group i (0 is "K").
    static std::string Suffix(int i);

    // True when every bit of mask is set in container.
    static bool Has(int container, int mask) { return (container & mask) == mask; }

    // The entry at index clamped to the array; an empty array is an error.
    template <class T>
    static const T& GetInBoundaries(const std::vector<T>& array, int index) {
        if (array.empty()) throw std::out_of_range("GetInBoundaries: the array is empty");
        int last = static_cast<int>(array.size()) - 1;
        return array[static_cast<std::size_t>(index < 0 ? 0 : index > last ? last : index)];
    }
    // The entry at index; past the end "<last entry> <index - length + 2>". An empty array or a
    // negative index is an error.
    static std::string GetSafeFromArray(const std::vector<std::string>& array, int index);

    // The value under key, or defaultValue when the key is absent.
    template <class Map, class Key, class Value = typename Map::mapped_type>
    static Value GetValue(const Map& map, const Key& key, Value defaultValue = Value{}) {
        auto found = map.find(key);
        return found == map.end() ? defaultValue : found->second;
    }

    // Puts elem in front of the queue.
    template <class T>
    static void AddFirst(std::deque<T>& queue, T elem) {
        queue.push_front(std::move(elem));
    }

    // Fisher-Yates: for k from the length down to 2, swap entries k - 1 and rng.Range(0, k).
    template <class T>
    static void Shuffle(engine::Random& rng, std::vector<T>& list) {
        for (int k = static_cast<int>(list.size()); k > 1; --k) {
            int r = rng.Range(0, k);
            std::swap(list[static_cast<std::size_t>(k - 1)], list[static_cast<std::size_t>(r)]);
        }
    }

    // The text without decimal digits and "-".
    static std::string RemoveIntegers(std::string_view input);
    // The first character upper-cased, the rest unchanged.
    static std::string ToFirstUpperThenLower(std::string_view str);
    // Form-encodes a text (space as "+"), then writes every "+" as "%20".
    static std::string MyEscapeURL(std::string_view url);
    // The "mailto:" link of an e-mail with an escaped subject and body.
    static std::string EmailLink(std::string_view email, std::string_view subject, std::string_view body);
    // Opens a link in the system's browser or mail program, through `openUrl` (the platform's, set
    // by the application); false when there is none or it refused the link.
    static inline std::function<bool(const std::string&)> openUrl;
    static bool OpenUrl(const std::string& url) { return openUrl && openUrl(url); }
    // Opens a new mail to `email` with a subject and a body.
    static bool SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
        return OpenUrl(EmailLink(email, subject, body));
    }
    // The standard Base64 text of bytes (RFC 4648, padded with "=").
    static std::string ToBase64(const std::vector<uint8_t>& bytes);

    // A wave between 0 and 1.
    static float Sin01(float time);
    // +1 or -1 with equal chance, from the shared generator.
    static int RandomSign();
    // source * smoothing ^ dt.
    static float Damp(float source, float smoothing, float dt);
    // value moved toward target by the frame time, never past it.
    static float Lerp(float value, float target);
    // value moved toward target by `step`, never past it.
    static float StepToward(float value, float target, float step);
    // a + (b - a) * t with t clamped to [0, 1].
    static double Lerp(double a, double b, float t);
    // b at t = 0, a at t = 1, along a quarter sine.
    static float Circular(float a, float b, float t);
    // Ease-out from a (t = 0) to b (t = 1).
    static float Exp(float a, float b, float t);
    // Ease-in from a (t = 0) to b (t = 1).
    static float Exp2(float a, float b, float t);

    // Rotation moved toward target along the shorter way by a critically damped spring per
    // component (settling in about `time` seconds), then normalised; deriv keeps the velocities.
    static glm::quat SmoothDamp(const glm::quat& rot, glm::quat target, glm::quat& deriv, float time);

    // Kills a tween without completing it when it exists and is active.
    static void Stop(const engine::Tween* tween) {
        if (tween && tween->IsActive()) tween->Kill(false);
    }

    // One frame of a music fade: starts (or, resuming, un-pauses) a silent source fading up, moves the
    // volume toward target by the frame time, and stops (or pauses) it once it is silent.
    template <class Source>
    static void VolumeLerp(Source& source, float target, bool isResume = false) {
        if (target > 0 && !source.IsPlaying()) {
            if (isResume && source.IsPaused()) {
                source.Resume();
            } else if (!isResume || !source.IsPaused()) {
                source.Play();
            }
        }
        if (!source.IsPlaying()) return;
        source.SetVolume(Lerp(source.Volume(), target));
        if (source.Volume() > 0) return;
        if (isResume) {
            source.Pause();
        } else {
            source.Stop();
        }
    }
    // While the source plays, moves its pitch toward target by the frame time.
    template <class Source>
    static void PitchLerp(Source& source, float target) {
        if (source.IsPlaying()) source.SetPitch(Lerp(source.Pitch(), target));
    }

    // Gives every renderer the one shared material of a skin for a character kind.
    static void SetSkin(const std::vector<engine::MeshRenderer*>& renderers, NpcType type,
                        const std::string& name, bool isBw = false, bool isUnlit = false);

    // Sets the world y of a transform, keeping x and z.
    static void SetY(engine::Transform& transform, float y);
    // Starts on `script` a routine that calls action once after `delay` seconds of game time.
    static engine::RoutineHandle Run(engine::Component& script, std::function<void()> action, float delay);

    // A routine that ends once endTime game seconds have passed or the trigger returns true. The
    // trigger is asked at once, before any frame passes, then once a frame; an endTime of 0 or less
    // ends it at once without asking.
    static engine::Routine WaitForSecondsOrTrigger(float endTime, std::function<bool()> trigger);

    // Appends text as its byte length in LEB128 and its UTF-8 bytes; returns the bytes written.
    // Text that is not valid UTF-8 (an encoded surrogate included) throws std::invalid_argument.
    static int WriteString(std::vector<uint8_t>& out, std::string_view value);
    // Appends value as unsigned LEB128 and returns the bytes written (1 to 5).
    static int Write7BitEncodedInt(std::vector<uint8_t>& out, int value);
};

}  // namespace game
