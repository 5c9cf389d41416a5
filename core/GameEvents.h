#pragma once
#include <functional>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace tf {

// The level-complete hub and four small timed routines any component may use. All members are
// static; the class is a component only so that it can stand in a scene like the others.
//
// OnLevelComplete lives for the whole process, outlasting engines and scenes; subscribers add
// themselves when enabled and remove themselves when disabled. A destroyed one is skipped.
class GameEvents : public Component {
 public:
  using LevelCompletes = void();
  static Event<> OnLevelComplete;

  // Calls every subscriber now, in the order they subscribed; nothing when there is none.
  static void LevelComplete();

  // The routines are returned unstarted: start them with StartCoroutine on a component of your
  // choice, which owns them (they end with it). Each waits `delay` seconds of game time (a wait
  // of 0 ends in the next frame) and then acts once. An object destroyed before the wait ends
  // is left alone.
  static Routine DeactivateObject(Ref<GameObject> obj, float delay);
  // Sets the position relative to the parent (the local position), not the world position.
  static Routine SetPosition(Ref<GameObject> obj, Vector3 pos, float delay);
  // An empty Execute is skipped.
  static Routine waitThenExecute(float time, std::function<void()> Execute);
  static Routine ActivateObject(Ref<GameObject> obj, float delay);
};

}  // namespace tf
