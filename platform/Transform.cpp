/*
 * Stores each pose relative to the parent and derives world values by walking up the parent chain,
 * so moving a parent carries its children along. World setters take the parent's pose out first:
 * under an unrotated parent at x = 10, world x = 12 is stored as 2.
 */
#include "platform/Transform.h"

#include <algorithm>

namespace tf {

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->position() + parent_->rotation() * localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  localPosition_ = glm::inverse(parent_->rotation()) * (world - parent_->position());
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  return parent_->rotation() * localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

void Transform::Rotate(float x, float y, float z) {
  // Multiplying on the right turns about the object's own axes; normalizing stops rounding errors
  // building up.
  localRotation_ = glm::normalize(localRotation_ * EulerDegrees(x, y, z));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Read through the old parent, before the link changes.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  if (parent_) parent_->DetachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
}

void Transform::DetachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace tf
