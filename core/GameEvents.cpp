/*
 * Holds the process-wide level-complete event and small coroutines that wait, then act once on an
 * object or a callback.
 */
#include "core/GameEvents.h"

#include <utility>

namespace tf {

Event<> GameEvents::OnLevelComplete;

void GameEvents::LevelComplete() { OnLevelComplete.Fire(); }

// The routines take everything by value: their frames outlive the caller's arguments.

Routine GameEvents::DeactivateObject(Ref<GameObject> obj, float delay) {
  co_await WaitForSeconds{delay};
  // Tested after the wait, not before it, because the object can be destroyed while the routine is
  // suspended.
  if (obj) obj->SetActive(false);
}

Routine GameEvents::SetPosition(Ref<GameObject> obj, Vector3 pos, float delay) {
  co_await WaitForSeconds{delay};
  if (obj) obj->transform().SetLocalPosition(pos);
}

Routine GameEvents::waitThenExecute(float time, std::function<void()> Execute) {
  co_await WaitForSeconds{time};
  if (Execute) Execute();
}

Routine GameEvents::ActivateObject(Ref<GameObject> obj, float delay) {
  co_await WaitForSeconds{delay};
  if (obj) obj->SetActive(true);
}

}  // namespace tf
