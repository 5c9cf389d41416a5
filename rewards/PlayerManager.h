#pragma once
#include "core/GameManager.h"
#include "core/PlayerMover.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Scrollbar.h"

namespace tf {

// The component on the player's cube (the object named "Player"). Its gameplay side (input,
// gem pickup, level completion) delegates to the puzzle's pieces in core/ (PlayerInput,
// GemPickup, LevelCompletion); the rest is the coin reward programme, one source file per
// area, added with that programme.
class PlayerManager : public Component {
 public:
  // --- Gameplay ---
  Ref<PlayerMover> playerMover;
  Ref<GameManager> _gameManager;
  int gims = 0;        // gems taken in this level by this cube
  float bargm = 0.0f;  // gem bar fill earned in this level
  bool endanim = false;
  Template particleeffect;

  // Gem bar fill added per gem, and the spin of a won level in degrees per second.
  static constexpr float kBarPerGem = 0.02f;
  static constexpr float kSpinDegreesPerSecond = 400.0f;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(BoxCollider& other) override;
  Routine ShoLevelComplete();

  // --- Reward programme ---
  Ref<Scrollbar> Scrollbars;  // the gem bar, 0 to 1

  // The game-scene start of the reward programme: this level's counters from zero, the bar
  // from the fill of completed levels.
  void Start() override;

 private:
  void CompleteLevel();
};

}  // namespace tf
