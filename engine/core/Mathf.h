#pragma once

#include <limits>

#include <glm/vec3.hpp>

namespace engine {

// Scalar and vector helpers with the game engine's usual semantics (angles in degrees).
class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float DEG2RAD = PI / 180.0f;
    static constexpr float RAD2DEG = 180.0f / PI;
    static constexpr float EPSILON = 1.17549435e-38f;
    static constexpr float INFINITY_F = std::numeric_limits<float>::infinity();

    // Clamps value to [min, max].
    static float Clamp(float value, float min, float max);
    // Clamps an integer to [min, max].
    static int Clamp(int value, int min, int max);
    // Clamps value to [0, 1].
    static float Clamp01(float value);
    // a + (b - a) * t with t clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    // a + (b - a) * t without clamping t.
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Interpolates angles in degrees along the shortest way.
    static float LerpAngle(float a, float b, float t);
    // Moves current towards target by at most maxDelta.
    static float MoveTowards(float current, float target, float maxDelta);
    // Moves an angle in degrees towards target by at most maxDelta, along the shortest way.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Hermite interpolation between from and to, t clamped.
    static float SmoothStep(float from, float to, float t);
    // Wraps t into [0, length).
    static float Repeat(float t, float length);
    // Bounces t between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // True when a and b are equal within a relative tolerance.
    static bool Approximately(float a, float b);
    // -1 for negative values, 1 otherwise.
    static float Sign(float value);

    // Critically damped spring towards target taking about smoothTime seconds, with its speed capped
    // at maxSpeed; `velocity` carries the spring's state between calls. Never overshoots the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // SmoothDamp without a speed cap.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float deltaTime);
    // SmoothDamp for angles in degrees, along the shortest way.
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    // SmoothDamp of a point; maxSpeed caps the length of the velocity.
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float maxSpeed, float deltaTime);

    // Component-wise Lerp of points, t clamped.
    static glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
    // Lerp of points without clamping t.
    static glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
    // Moves a point towards target by at most maxDistance.
    static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
};

} // namespace engine
