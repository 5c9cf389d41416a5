/*
 * Takes a gem off the board, counts it for the level and in the store, and tells whether the
 * level's target is met.
 */
#include "core/GemPickup.h"

#include <string>

#include "core/GameManager.h"
#include "platform/base/SaturatingAdd.h"
#include "platform/data/Store.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace tf {

bool GemPickup::IsGem(const GameObject& object) { return object.name.find("Gem") != std::string::npos; }

void GemPickup::Take(BoxCollider& gem, const Template& effect, Vector3 cubePosition, GameManager* manager) {
  gem.gameObject().SetActive(false);
  if (effect) Template::Instantiate(effect, cubePosition, EulerDegrees(-90.0f, 0.0f, 0.0f));
  gem.SetEnabled(false);
  if (manager != nullptr) manager->CurrentGemCollected += 1;
  // The saturating add holds the stored total at the top of int instead of overflowing.
  Store::SetInt("Gems", SaturatingAdd(Store::GetInt("Gems"), 1));
}

// A target of 0 counts as won at once, since 0 >= 0.
bool GemPickup::LevelWon(const GameManager* manager) {
  return manager != nullptr && manager->CurrentGemCollected >= manager->GemToCollect;
}

}  // namespace tf
