#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace tf {

// The highlight on the tile a hint points at. It shows until the cube takes a step (the hint
// is then spent, whichever way the cube went), or the scene ends.
class HintMarker : public Component {
 public:
  // Puts the highlight on the tile standing at `tile` and shows it.
  void Mark(Vector3 tile);
  void Update() override;

 private:
  Vector3 cubeAt_{0.0f};  // the cube's tile when the hint was given
};

}  // namespace tf
