#pragma once
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace tf {

// A tile that drops out of the board once the player has left it: its volume goes off at
// once, it sinks to -100 over 2 seconds, and its root is removed 2 seconds later.
class WalkingTiles : public Component {
 public:
  LayerMask msck = kAllLayers;  // scene value, not used by the falling rule

  void OnTriggerExit(BoxCollider& other) override;

  static constexpr float kFallSeconds = 2.0f;
  static constexpr float kFallHeight = -100.0f;
};

}  // namespace tf
