#include "scenes/GameScene.h"

#include "core/GameBoardCreator.h"
#include "core/GameManager.h"
#include "core/LevelCreator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "scenes/EffectTemplates.h"
#include "scenes/GameConfig.h"
#include "scenes/InGameCanvas.h"
#include "scenes/PlayerCube.h"
#include "scenes/TileTemplates.h"

namespace tf {
namespace {
// Looking down on the board from behind its first row; the board reader sets the position.
constexpr float kCameraPitchDegrees = 50.0f;
}  // namespace

void BuildGameScene(const GameConfig&) {
  // Tiles and gems are trigger volumes, and the cube's step ray must meet them.
  Engine::Current().physics().queriesHitTriggers = true;

  GameObject& cameraObject = GameObject::Create("m_Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetRotation(EulerDegrees(kCameraPitchDegrees, 0.0f, 0.0f));
  cameraObject.AddComponent<Camera>();

  GameObject& board = GameObject::Create("Board");
  GameBoardCreator& reader = board.AddComponent<GameBoardCreator>();
  reader.m_Camera = &cameraObject;
  LevelCreator& builder = board.AddComponent<LevelCreator>();
  builder.m_TileWithPlayer = StartTileTemplate();
  builder.m_TileWithGem = GemTileTemplate();

  GameManager& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
  manager.p_CompleteEffect = CompleteEffectTemplate();

  Scrollbar& gemBar = BuildInGameCanvas();
  GameObject& player = BuildPlayerCube(&gemBar);
  manager.Players = &player;
}

}  // namespace tf
