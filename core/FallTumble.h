#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace tf {

// Tips its object over as it drops below the height it stood at when it started: the further
// it has fallen, the more it has turned, up to `mostDegrees`, so a falling tile tumbles on its
// way down. Only the turn is this component's: where the object goes, and when, is the fall's.
// Neighbouring cells tip about different axes, so a row of falling tiles does not move as one.
class FallTumble : public Component {
 public:
  float degreesPerUnit = 8.0f;  // of turn per unit fallen
  float mostDegrees = 45.0f;

  void Start() override;
  void Update() override;

 private:
  float restHeight_ = 0.0f;
  Vector3 axis_{1.0f, 0.0f, 0.0f};
};

}  // namespace tf
