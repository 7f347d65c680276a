#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

enum class Space { WORLD, SELF };

// Placement of a GameObject relative to its parent: local position, rotation and scale. World values
// are composed through the parent chain. Axes: left-handed, y up, z forward; Euler angles are in
// degrees and applied Z first, then X, then Y.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *owner_; }
  // Transform of the parent object, or nullptr for a root.
  Transform* Parent() const;

  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position) { localPosition_ = position; }
  const glm::quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation);
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale) { localScale_ = scale; }
  // Local rotation as Euler angles in degrees (each in 0..360).
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World position.
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  // World rotation.
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // World scale, exact without skew (the product of the scales up the chain).
  glm::vec3 LossyScale() const;
  // Sets local position, rotation and scale at once.
  void SetLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

  // Matrix from this object's space to world space, and back.
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  // Matrix of the local placement alone (parent space from object space).
  glm::mat4 LocalMatrix() const;

  // Point, direction (rotation only) and vector (rotation and scale) from local to world space.
  glm::vec3 TransformPoint(const glm::vec3& point) const;
  glm::vec3 TransformDirection(const glm::vec3& direction) const;
  glm::vec3 TransformVector(const glm::vec3& vector) const;
  // The same from world to local space.
  glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
  glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

  // World axes of this object: +z, +x, +y rotated by the world rotation.
  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;

  // Moves by a translation given in world space or along the object's own axes.
  void Translate(const glm::vec3& translation, Space space = Space::SELF);
  // Rotates by Euler angles (degrees) about the object's own axes or the world axes.
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::SELF);
  // Rotates about a world axis through a world point by an angle in degrees, moving and turning.
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  // Turns so that +z points at a world point, with +y as close to worldUp as possible.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

 private:
  GameObject* owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace engine
