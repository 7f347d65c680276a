#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Quaternion helpers for the world frame: LEFT-HANDED, x right, y up, z forward. Positive angles:
// about y, +z turns towards +x; about x, +z turns towards -y (the view tilts down); about z, +x
// turns towards +y. Euler angles are in degrees and are applied Z, then X, then Y, so
// q = qY * qX * qZ. The quaternion maths are GLM's; only the meaning of the axes and the angle order
// are fixed here.
class Rotation {
public:
    // Rotation from Euler angles in degrees (x, y, z), applied Z then X then Y.
    static glm::quat FromEuler(const glm::vec3& degrees);
    // FromEuler with separate angles.
    static glm::quat FromEuler(float x, float y, float z);
    // Euler angles in degrees, each in [0, 360), such that FromEuler(ToEuler(q)) == q.
    static glm::vec3 ToEuler(const glm::quat& q);
    // Rotation by `degrees` about `axis` (normalised here).
    static glm::quat AngleAxis(float degrees, const glm::vec3& axis);
    // Rotation that turns +z to `forward` and +y as close to `up` as possible; identity for zero forward.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
    // Rotation that turns direction `from` onto direction `to`.
    static glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    // Spherical interpolation along the shorter arc, t not clamped.
    static glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
    // Normalised linear interpolation along the shorter arc, t clamped.
    static glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);
    // Rotates `from` towards `to` by at most maxDegrees.
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    // Angle in degrees between two rotations.
    static float Angle(const glm::quat& a, const glm::quat& b);
    // Applies the rotation to a vector.
    static glm::vec3 Rotate(const glm::quat& q, const glm::vec3& v);
    // Position of `point` after turning it by `degrees` about the line through `center` along `axis`.
    static glm::vec3 RotateAround(const glm::vec3& point, const glm::vec3& center, const glm::vec3& axis,
                                  float degrees);
    // The identity rotation.
    static glm::quat Identity();
};

} // namespace engine
