/*
 * Ties four scene names to builder callbacks, so a scene's objects are made when its callback
 * runs, not at registration.
 */
#include "scenes/GameScenes.h"

#include "navigation/SceneNames.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SplashScene.h"

namespace tf {

void RegisterGameScenes(SceneManager& scenes, const GameConfig& config) {
  // Captured by value: each callback keeps its own copy of the configuration and outlives the
  // caller's reference.
  scenes.Register(SceneNames::kSplash, [config] { BuildSplashScene(config); });
  scenes.Register(SceneNames::kMenu, [config] { BuildMenuScene(config); });
  scenes.Register(SceneNames::kGame, [config] { BuildGameScene(config); });
  scenes.Register(SceneNames::kLoading, [config] { BuildLoadingScene(config); });
}

}  // namespace tf
