#include "engine/core/Rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

constexpr float GIMBAL_LIMIT = 0.99999f;

float Wrap360(float degrees) {
    float wrapped = Mathf::Repeat(degrees, 360.0f);
    if (wrapped >= 360.0f) wrapped = 0.0f;
    return wrapped;
}

// The shorter-arc partner of b for interpolating from a.
glm::quat Aligned(const glm::quat& a, const glm::quat& b) { return glm::dot(a, b) < 0.0f ? -b : b; }

} // namespace

glm::quat Rotation::Identity() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

glm::quat Rotation::AngleAxis(float degrees, const glm::vec3& axis) {
    const float length = glm::length(axis);
    if (length == 0.0f) return Identity();
    return glm::angleAxis(degrees * Mathf::DEG2RAD, axis / length);
}

glm::quat Rotation::FromEuler(const glm::vec3& degrees) {
    const glm::quat qX = AngleAxis(degrees.x, {1, 0, 0});
    const glm::quat qY = AngleAxis(degrees.y, {0, 1, 0});
    const glm::quat qZ = AngleAxis(degrees.z, {0, 0, 1});
    return qY * qX * qZ;
}

glm::quat Rotation::FromEuler(float x, float y, float z) { return FromEuler(glm::vec3(x, y, z)); }

glm::vec3 Rotation::ToEuler(const glm::quat& q) {
    // With R = Ry Rx Rz: forward = (cx sy, -sx, cx cy), right.y = sz cx, up.y = cz cx.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const glm::vec3 right = m[0], up = m[1], forward = m[2];
    const float sinX = std::clamp(-forward.y, -1.0f, 1.0f);
    float x = std::asin(sinX), y, z;
    if (std::fabs(sinX) < GIMBAL_LIMIT) {
        y = std::atan2(forward.x, forward.z);
        z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        z = 0.0f;
        y = std::atan2(-right.z, right.x);
    }
    return {Wrap360(x * Mathf::RAD2DEG), Wrap360(y * Mathf::RAD2DEG), Wrap360(z * Mathf::RAD2DEG)};
}

glm::quat Rotation::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    if (length == 0.0f) return Identity();
    const glm::vec3 f = forward / length;
    glm::vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        // up is parallel to forward: any perpendicular works; keep the turn about the world axes small.
        right = glm::cross(std::fabs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1), f);
    }
    right = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::quat Rotation::FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
    const float cosine = glm::dot(a, b);
    if (cosine < -GIMBAL_LIMIT) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), a);
        return AngleAxis(180.0f, axis);
    }
    // Half-angle form: (1 + cos, sin * axis) normalised is the rotation by the angle between them.
    const glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

glm::quat Rotation::SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    const glm::quat target = Aligned(a, b);
    const float cosine = glm::dot(a, target);
    if (cosine > 0.9995f) return glm::normalize(a + (target - a) * t);
    const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    const float sine = std::sin(angle);
    return glm::normalize(a * (std::sin((1.0f - t) * angle) / sine) + target * (std::sin(t * angle) / sine));
}

glm::quat Rotation::Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

glm::quat Rotation::Nlerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Mathf::Clamp01(t);
    return glm::normalize(a * (1.0f - t) + Aligned(a, b) * t);
}

float Rotation::Angle(const glm::quat& a, const glm::quat& b) {
    const float cosine = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(cosine) * Mathf::RAD2DEG;
}

glm::quat Rotation::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

glm::vec3 Rotation::Rotate(const glm::quat& q, const glm::vec3& v) { return q * v; }

glm::vec3 Rotation::RotateAround(const glm::vec3& point, const glm::vec3& center, const glm::vec3& axis,
                                 float degrees) {
    return center + AngleAxis(degrees, axis) * (point - center);
}

} // namespace engine
