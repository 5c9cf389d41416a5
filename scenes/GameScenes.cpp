#include "scenes/GameScenes.h"

#include "platform/scene/SceneManager.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"
#include "navigation/SceneNames.h"
#include "scenes/SplashScene.h"

namespace tf {

void RegisterGameScenes(SceneManager& scenes, const GameConfig& config) {
  scenes.Register(scenes::kSplash, [config] { BuildSplashScene(config); });
  scenes.Register(scenes::kMenu, [config] { BuildMenuScene(config); });
  scenes.Register(scenes::kGame, [config] { BuildGameScene(config); });
}

}  // namespace tf
