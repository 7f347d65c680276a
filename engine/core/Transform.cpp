/*
 * Stores only local values and works out world values on demand by walking up the parent chain, so
 * nothing needs updating when a parent moves. World setters do the reverse: they convert the given
 * value into the parent's space and store it locally. The cost grows with depth, since no world
 * matrix is cached.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"

namespace engine {

Transform* Transform::Parent() const {
  GameObject* parent = owner_->Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalRotation(const glm::quat& rotation) { localRotation_ = glm::normalize(rotation); }

glm::vec3 Transform::LocalEulerAngles() const { return Rotation::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = Rotation::FromEuler(degrees); }

// Scale acts first, then rotation, then translation: with position (1,0,0), no rotation and scale
// 2, the point (3,0,0) becomes (7,0,0).
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition_);
  matrix *= glm::mat4_cast(localRotation_);
  return glm::scale(matrix, localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

// Needs a non-zero scale on every axis up the chain, as a flattened matrix has no inverse.
// SetPosition on a child depends on this for its parent.
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
  const Transform* parent = Parent();
  localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
  const Transform* parent = Parent();
  // Undoes the parent's world rotation from the left, so that parent rotation * stored value gives
  // back the requested rotation. Normalizing keeps rounding errors from building up over repeated
  // turns.
  localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const { return Rotation::ToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Rotation::FromEuler(degrees)); }

glm::vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  // Multiplies axis by axis and ignores the rotations in between, so a rotated child of an
  // unevenly scaled parent gets only an approximation.
  return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
  localPosition_ = position;
  localRotation_ = glm::normalize(rotation);
  localScale_ = scale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
  return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::Translate(const glm::vec3& translation, Space space) {
  if (space == Space::SELF) {
    // TransformDirection leaves scale out, so a step of 1 moves one world unit even on a scaled
    // object.
    SetPosition(Position() + TransformDirection(translation));
  } else {
    SetPosition(Position() + translation);
  }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat turn = Rotation::FromEuler(eulerDegrees);
  if (space == Space::SELF) {
    // The turn goes on the right to act about the object's own axes; on the left, as below, it
    // acts about the world axes.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * Rotation());
  }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat turn = Rotation::AngleAxis(degrees, axis);
  // The offset from the pivot is turned and added back: a half turn about y through the origin
  // takes (2,0,0) to (-2,0,0).
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 forward = target - Position();
  if (glm::dot(forward, forward) < 1e-12f) return;  // already there: no direction to face
  SetRotation(Rotation::LookRotation(forward, worldUp));
}

}  // namespace engine
