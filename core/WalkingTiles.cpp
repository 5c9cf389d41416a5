/*
 * Starts a tile's fall when a collider whose object name contains "Player" leaves its trigger;
 * other colliders are ignored.
 */
#include "core/WalkingTiles.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Tweens.h"

namespace tf {

void WalkingTiles::OnTriggerExit(BoxCollider& other) {
  if (other.gameObject().name.find("Player") == std::string::npos) return;
  Transform* root = transform().parent();
  if (root != nullptr && root->childCount() > 2) root->GetChild(2).gameObject().SetActive(false);
  if (BoxCollider* volume = gameObject().GetComponent<BoxCollider>()) volume->SetEnabled(false);
  Tweens::MoveY(gameObject(), kFallHeight, kFallSeconds);
  // The delay equals the tween's length, so the root is kept while the tile sinks.
  if (root != nullptr) GameObject::Destroy(&root->gameObject(), kFallSeconds);
}

}  // namespace tf
