#include "rewards/PlayerManager.h"

#include <string>

#include "monetization/GameAnalytics.h"
#include "navigation/SceneNames.h"
#include "platform/data/Store.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/data/KeyValueStore.h"
#include "platform/services/Debug.h"
#include "platform/time/Time.h"
#include "navigation/ScenemanagerEvent.h"
#include "sound/SoundEvents.h"
#include "core/GameEvents.h"

namespace tf {
namespace {
// Far from any tile, so every move after the celebration starts is refused.
constexpr Vector3 kOffBoard{20.0f, 20.0f, 20.0f};
}  // namespace

void PlayerManager::OnEnable() {
  playerMover = gameObject().GetComponent<PlayerMover>();
  _gameManager = GameObject::FindObjectOfType<GameManager>();
}

void PlayerManager::Start() {
  gims = 0;
  bargm = 0.0f;
  if (Scrollbar* bar = Scrollbars.get()) bar->SetSize(Store::GetFloat("GmSund"));
}

void PlayerManager::Update() {
  PlayerMover* mover = playerMover.get();
  if (mover == nullptr || mover->isMoving) return;

  const float v = Input::GetAxisRaw("Vertical");
  const float h = Input::GetAxisRaw("Horizontal");
  if (v == 0.0f && h < 0.0f) {
    mover->MoveLeft();
  } else if (v == 0.0f && h > 0.0f) {
    mover->MoveRight();
  } else if (v < 0.0f && h == 0.0f) {
    mover->MoveDown();
  } else if (v > 0.0f && h == 0.0f) {
    mover->MoveUp();
  }

  if (endanim) transform().Rotate(0.0f, kSpinDegreesPerSecond * Time::deltaTime(), 0.0f);
}

void PlayerManager::OnTriggerEnter(BoxCollider& other) {
  GameObject& gem = other.gameObject();
  if (gem.name.find("Gem") == std::string::npos) return;

  gem.SetActive(false);
  if (particleeffect) Template::Instantiate(particleeffect, transform().position(), EulerDegrees(-90.0f, 0.0f, 0.0f));
  other.SetEnabled(false);
  GameManager* manager = _gameManager.get();
  if (manager != nullptr) manager->CurrentGemCollected += 1;
  Store::SetInt("Gems", Store::GetInt("Gems") + 1);
  gims += 1;
  if (Scrollbar* bar = Scrollbars.get()) bar->SetSize(bar->size() + kBarPerGem);
  bargm += kBarPerGem;

  if (manager == nullptr || manager->CurrentGemCollected < manager->GemToCollect) return;
  CompleteLevel();
}

void PlayerManager::CompleteLevel() {
  Store::SetFloat("GmSund", Store::GetFloat("GmSund") + bargm);
  const int gm = Store::GetInt("Gm") + gims;
  Store::SetInt("Gm", gm);
  Debug::Log(std::to_string(gm));
  endanim = true;
  const int level = Store::GetInt("Level") + 1;
  Store::SetInt("Level", level);
  StartCoroutine(ShoLevelComplete());
  GameAnalytics::LevelUpdate(std::to_string(level));
}

Routine PlayerManager::ShoLevelComplete() {
  co_await WaitForSeconds{kCompletionPause};
  if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(false);
  if (GameManager* manager = _gameManager.get(); manager != nullptr && manager->p_CompleteEffect) {
    Template::Instantiate(manager->p_CompleteEffect, transform().position(), IdentityRotation());
  }
  SoundEvents::PlaySingleShotSounds("Win");
  transform().SetPosition(kOffBoard);
  co_await WaitForSeconds{kCelebrationSeconds};
  GameEvents::LevelComplete();
  ScenemanagerEvent::LoadScene(SceneNames::kGame);
}

}  // namespace tf
