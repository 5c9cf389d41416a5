#pragma once
#include "platform/scene/Component.h"

namespace tf {

// Turns its object a little every frame (per frame, not per second: the speed follows the
// frame rate).
class rotat : public Component {
 public:
  void Update() override;
  static constexpr float kDegreesX = 0.1f;
  static constexpr float kDegreesY = 0.05f;
  static constexpr float kDegreesZ = 0.01f;
};

}  // namespace tf
