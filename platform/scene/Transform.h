#pragma once
#include <vector>

#include "platform/base/Math.h"

namespace tf {

class GameObject;
class Physics;

// Placement of a GameObject and its place in the hierarchy. Positions and rotations are kept
// local to the parent; world values are derived on demand (boards are shallow, so the walk up
// the parents is short).
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 local) {
    localPosition_ = local;
    NoteChange();
  }

  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion local) {
    localRotation_ = local;
    NoteChange();
  }

  // Rotates by Euler angles in degrees about the object's own axes.
  void Rotate(float x, float y, float z);

  Vector3 right() const { return rotation() * kRight; }
  Vector3 up() const { return rotation() * kUp; }
  Vector3 forward() const { return rotation() * kForward; }

  Transform* parent() const { return parent_; }
  // Keeps the world placement when worldPositionStays, as an editor's re-parenting does.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }

 private:
  friend class GameObject;
  friend class World;
  friend class Physics;
  void DetachChild(Transform* child);
  // Change tracking for the physics grid, which watches transforms that hold a volume or have
  // one below them: the first change after each catch-up of the grid is reported, the rest
  // cost one test.
  void NoteChange() {
    if (watcher_ && !changeNoted_) ReportChange();
  }
  void ReportChange();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_ = IdentityRotation();
  Physics* watcher_ = nullptr;
  bool changeNoted_ = false;
};

}  // namespace tf
