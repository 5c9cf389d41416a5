#pragma once
#include "core/Mover.h"

namespace tf {

// The mover of the player's cube. With `dontmove` set the step test is still made but the
// cube never steps.
class PlayerMover : public Mover {
 public:
  bool dontmove = false;

  void Start() override;

 protected:
  Routine MoveRoutine(Vector3 destinationPos, float delayTime) override;
};

}  // namespace tf
