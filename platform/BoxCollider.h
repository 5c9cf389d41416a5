#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace tf {

// An axis-aligned box volume on its object, `center` and `size` in the object's own units
// (boards are never scaled or rotated about their tiles). Disabling the component switches
// the volume off: no ray or contact meets it.
class BoxCollider : public Component {
 public:
  Vector3 center{0.0f};
  Vector3 size{1.0f};
  bool isTrigger = false;
};

}  // namespace tf
