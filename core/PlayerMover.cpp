/*
 * Adds to the base mover a registration with the game manager and a switch that refuses steps.
 */
#include "core/PlayerMover.h"

#include "core/GameManager.h"

namespace tf {

void PlayerMover::Start() {
  StartMover();
  if (GameManager* manager = GameManager::_gameManager.get()) manager->Players = &gameObject();
}

Routine PlayerMover::MoveRoutine(Vector3 destinationPos, float delayTime) {
  // Leaving before the base routine keeps `isMoving` false.
  if (dontmove) co_return;
  co_await Mover::MoveRoutine(destinationPos, delayTime);
}

}  // namespace tf
