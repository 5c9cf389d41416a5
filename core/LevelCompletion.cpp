/*
 * Stores the result of a won level, then plays the celebration and reloads the game scene. Record
 * must have advanced "Level" before Celebrate reaches its load, because the board readers pick
 * their level from that stored index.
 */
#include "core/LevelCompletion.h"

#include <string>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "navigation/SceneNames.h"
#include "navigation/ScenemanagerEvent.h"
#include "platform/base/SaturatingAdd.h"
#include "platform/data/Store.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Debug.h"
#include "sound/SoundEvents.h"

namespace tf {
namespace {
// Far from any tile, so every move after the celebration starts is refused.
constexpr Vector3 kOffBoard{20.0f, 20.0f, 20.0f};
}  // namespace

int LevelCompletion::Record(int gems, float bar) {
  Store::SetFloat("GmSund", Store::GetFloat("GmSund") + bar);
  const int gm = SaturatingAdd(Store::GetInt("Gm"), gems);
  Store::SetInt("Gm", gm);
  Debug::Log(std::to_string(gm));
  const int level = SaturatingAdd(Store::GetInt("Level"), 1);
  Store::SetInt("Level", level);
  return level;
}

Routine LevelCompletion::Celebrate(Ref<GameObject> player, Ref<GameManager> manager) {
  co_await WaitForSeconds{kPause};
  // The references are resolved only after the pause. If the cube is gone, the burst, sound and
  // move are skipped, but the next level still loads.
  if (GameObject* cube = player.get()) {
    Transform& transform = cube->transform();
    if (transform.childCount() > 0) transform.GetChild(0).gameObject().SetActive(false);
    if (GameManager* game = manager.get(); game != nullptr && game->p_CompleteEffect) {
      // This must come before the cube is moved off the board below, as the burst takes the cube's
      // current position.
      Template::Instantiate(game->p_CompleteEffect, transform.position(), IdentityRotation());
    }
    SoundEvents::PlaySingleShotSounds("Win");
    transform.SetPosition(kOffBoard);
  }
  co_await WaitForSeconds{kCelebration};
  GameEvents::LevelComplete();
  ScenemanagerEvent::LoadScene(SceneNames::kGame);
}

}  // namespace tf
