#pragma once
#include "platform/scene/Component.h"

namespace tf {

class GameObject;

// The root every overlay hangs under (the share sheet; ad overlays later): an object named
// "Overlays" that survives scene loads and carries a Canvas above every scene's, so an
// overlay open across a scene change stays open and keeps its listeners. It marks its object.
class OverlayRoot : public Component {
 public:
  static constexpr int kSortingOrder = 100;  // scenes' canvases stay below

  // The root of the running engine's world, created by the first overlay that asks.
  static GameObject& Get();
};

}  // namespace tf
