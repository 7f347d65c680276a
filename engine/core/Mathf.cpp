/*
 * Provides stateless interpolation, wrapping and damping helpers. The angle functions reduce their
 * problem to a plain one: DeltaAngle, built on Repeat, finds the shortest signed turn, and the
 * scalar code then works from current to current plus that turn. Their results are therefore not
 * wrapped back into 0 to 360. Damping keeps its only state in the caller's velocity, which must be
 * passed back unchanged on the next call.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {

// Critically damped spring with the usual polynomial approximation of exp(-omega * dt), shared by
// the scalar and the vector form (for floats, length is the absolute value and dot the product).
template <class T>
T SmoothDampSpring(const T& current, const T& target, T& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    if (deltaTime <= 0.0f) return current; // no time passed: nothing moves, and no division by zero
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // With smoothTime 1 and deltaTime 0.5, x is 1 and decay is 1 / 2.715, about 0.368, close to
    // exp(-1).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    T change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float changeLength = glm::length(change);
    // Limiting the distance the spring sees is what limits its speed. With an infinite maxSpeed
    // this branch is not taken.
    if (changeLength > maxChange) change *= maxChange / changeLength;
    const T temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    const T output = (current - change) + (change + temp) * decay;
    // Positive only when output lies beyond the real target as seen from current.
    if (glm::dot(target - current, output - target) > 0.0f) {
        // Passed the target: stop on it instead of swinging back.
        velocity = T(0.0f);
        return target;
    }
    return output;
}

} // namespace

float Mathf::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Mathf::Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Also works for a falling range: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75.
float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself avoids stepping past it and leaves no rounding remainder.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // From 350 towards 10 the turn is 20: a maxDelta of 5 gives 355, and one of 30 gives 370
    // rather than 10.
    if (-maxDelta < delta && delta < maxDelta) return current + delta;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor rounds down for negatives too, so Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// PingPong(5, 3) wraps 5 within 6 and gives 3 - |5 - 3| = 1, already on the way back.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Mathf::Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The tiny absolute floor is needed near zero: for two zeros the relative part is 0 and the
    // strict comparison would fail.
    return std::fabs(b - a) < std::max(1e-6f * scale, EPSILON * 8.0f);
}

float Mathf::Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    return SmoothDampSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, INFINITY_F, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Moves the target to the equivalent angle within half a turn of current, so the spring does
    // not go the long way round.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

glm::vec3 Mathf::SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

glm::vec3 Mathf::Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 Mathf::LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

glm::vec3 Mathf::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test also prevents a division by zero when maxDistance is negative.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

} // namespace engine
