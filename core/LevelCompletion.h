#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

namespace tf {

class GameManager;
class GameObject;

// What a won level leaves behind, and the celebration before the next one.
struct LevelCompletion {
  static constexpr float kPause = 0.5f;        // seconds from the last gem to the burst
  static constexpr float kCelebration = 2.0f;  // seconds from the burst to the next level

  // Adds the level's gems and bar fill to "Gm" and "GmSund" for the reward programme (the new
  // "Gm" goes to the log) and advances "Level"; returns the new "Level".
  static int Record(int gems, float bar);

  // The celebration of `player`: after kPause its first child is hidden, the manager's complete
  // effect bursts where it stands, "Win" plays and the cube leaves the board; after kCelebration
  // the level-complete event fires and "Game" loads again, with the advanced level.
  static Routine Celebrate(Ref<GameObject> player, Ref<GameManager> manager);
};

}  // namespace tf
