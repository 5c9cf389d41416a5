#pragma once
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/time/Ease.h"

namespace tf {

// Moves its object one board cell at a time. A step is allowed only when a ray of length 1
// from the object's centre meets a board volume in the direction of the move; the object then
// lands on that volume's x and z. `isMoving` guards against overlapping steps: it is set
// before the step's first wait and cleared only on arrival.
class Mover : public Component {
 public:
  Vector3 destination{0.0f};
  bool isMoving = false;
  float delayi = 0.0f;     // scene value, not read by the movement
  float moveSpeed = 2.0f;  // units per second of the steady driver
  Ref<BoxCollider> boxd;
  Ease moveEase = Ease::OutQuad;
  LayerMask msck = kAllLayers;

  // Steps of exactly one cell along the world axes; the rays follow the object's own axes.
  void MoveLeft();
  void MoveRight();
  void MoveUp();
  void MoveDown();

  // Pushes `objectToMove` towards `end` at `speed` units per second, once per frame at its
  // end, until it is there.
  Routine MoveOverSpeed(Ref<GameObject> objectToMove, Vector3 end, float speed);

  void Start() override;

  // The step length of the ray test, in units.
  static constexpr float kStepRayLength = 1.0f;
  // Seconds the eased step tween takes.
  static constexpr float kStepTweenSeconds = 0.25f;

 protected:
  // One step to `destinationPos`, after `delayTime` seconds (never earlier than the next frame).
  virtual Routine MoveRoutine(Vector3 destinationPos, float delayTime);
  // Looks up the box volume and reports the settled position; PlayerMover adds to it.
  void StartMover();

 private:
  void Move(Vector3 destinationPos, Vector3 direction, float delayTime);
};

}  // namespace tf
