#pragma once
#include "platform/base/Math.h"

namespace tf {

class BoxCollider;
class GameManager;
class GameObject;
class Template;

// What taking a gem does to the board and to the level's count, apart from the tally the
// cube keeps itself.
struct GemPickup {
  // Only objects whose name holds "Gem" are taken.
  static bool IsGem(const GameObject& object);
  // Hides the gem, bursts `effect` at `cubePosition` (turned -90° about x), switches the gem's
  // volume off, and counts it in the level (`manager` may be null) and in the stored "Gems".
  static void Take(BoxCollider& gem, const Template& effect, Vector3 cubePosition, GameManager* manager);
  // The level is won once the count reaches the target; never without a game manager.
  static bool LevelWon(const GameManager* manager);
};

}  // namespace tf
