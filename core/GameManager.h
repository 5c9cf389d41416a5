#pragma once
#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace tf {

class Camera;

// One per game scene: the level's gem target, the gems taken so far, and what the cube's
// components share.
class GameManager : public Component {
 public:
  // The game manager of the current scene; reads null once that scene is gone.
  static Ref<GameManager> _gameManager;

  int CurrentGemCollected = 0;
  int GemToCollect = 0;
  Ref<GameObject> Players;  // the player cube, whose placement the movers report
  Vector3 Playerpos{0.0f};  // the last settled position of a mover
  Template p_CompleteEffect;

  // Scene values no game logic reads.
  int maxMoveDistance = 1;
  Ref<GameObject> sprite;
  Ref<Camera> cam;
  bool Test = false;
  Color color;
  Template player;

  void Awake() override;
  // Counts the gems once the board stands (the board builder starts earlier).
  void Start() override;
};

}  // namespace tf
