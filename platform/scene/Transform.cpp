/*
 * Derives world placement by walking up the parents and turns world values back into local ones
 * when they are set. Changes made here end in NoteChange, which tells a watching physics grid.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/physics/Physics.h"

namespace tf {

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->position() + parent_->rotation() * localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  // Undoes position(): under an unrotated parent at (10, 0, 0), world (12, 0, 0) is stored as (2,
  // 0, 0).
  localPosition_ = parent_ ? glm::inverse(parent_->rotation()) * (world - parent_->position()) : world;
  NoteChange();
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  return parent_->rotation() * localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * world : world;
  NoteChange();
}

void Transform::Rotate(float x, float y, float z) {
  localRotation_ = glm::normalize(localRotation_ * EulerDegrees(x, y, z));
  NoteChange();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Read before parent_ changes, since both values depend on the old parents.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  if (parent_) parent_->DetachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  NoteChange();  // the new parents must be watched too
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
}

void Transform::ReportChange() {
  // While this flag stays set, NoteChange reports nothing more.
  changeNoted_ = true;
  watcher_->NoteMoved(*this);
}

void Transform::DetachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace tf
