/*
 * Awake publishes this manager through the static reference, and Start sets the gem target from
 * the tagged objects.
 */
#include "core/GameManager.h"

namespace tf {

Ref<GameManager> GameManager::_gameManager;

void GameManager::Awake() { _gameManager = this; }

void GameManager::Start() {
  GemToCollect = static_cast<int>(GameObject::FindGameObjectsWithTag("Gem").size());
}

}  // namespace tf
