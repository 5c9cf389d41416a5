/*
 * Runs the player's cube during a level: each frame turns the input axes into at most one move,
 * and touching a gem raises the gem count and the bar before the win is tested. A win hands both
 * figures to LevelCompletion, starts the spin and the celebration routine, and reports the level.
 */
#include "rewards/PlayerManager.h"

#include <string>

#include "core/GemPickup.h"
#include "core/LevelCompletion.h"
#include "core/PlayerInput.h"
#include "monetization/GameAnalytics.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "rewards/PlayerIdentity.h"

namespace tf {

PlayerManager::PlayerManager() : sybmols(PlayerIdentity::Alphabet()) {}

void PlayerManager::OnEnable() {
  playerMover = gameObject().GetComponent<PlayerMover>();
  _gameManager = GameObject::FindObjectOfType<GameManager>();
}

void PlayerManager::Update() {
  PlayerMover* mover = playerMover.get();
  // While a move runs, no new input is taken and the spin of a won level waits too.
  if (mover == nullptr || mover->isMoving) return;
  if (const auto move = PlayerInput::Choose(Input::GetAxisRaw("Vertical"), Input::GetAxisRaw("Horizontal")))
    PlayerInput::Apply(*mover, *move);
  if (endanim) transform().Rotate(0.0f, kSpinDegreesPerSecond * Time::deltaTime(), 0.0f);
}

void PlayerManager::OnTriggerEnter(BoxCollider& other) {
  if (!GemPickup::IsGem(other.gameObject())) return;
  GemPickup::Take(other, particleeffect, transform().position(), _gameManager.get());
  gims += 1;
  if (Scrollbar* bar = Scrollbars.get()) bar->SetSize(bar->size() + kBarPerGem);
  // Counts this component's gems alone, whatever fill the bar started with: 50 gems add 1.0, a
  // whole bar.
  bargm += kBarPerGem;
  if (GemPickup::LevelWon(_gameManager.get())) CompleteLevel();
}

void PlayerManager::CompleteLevel() {
  const int level = LevelCompletion::Record(gims, bargm);
  endanim = true;
  StartCoroutine(ShoLevelComplete());
  GameAnalytics::LevelUpdate(std::to_string(level));
}

Routine PlayerManager::ShoLevelComplete() {
  return LevelCompletion::Celebrate(Ref<GameObject>(&gameObject()), _gameManager);
}

}  // namespace tf
