#include "scenes/GameScene.h"

#include "core/CameraFraming.h"
#include "core/GameBoardCreator.h"
#include "core/GameManager.h"
#include "core/HintMarker.h"
#include "core/LevelCreator.h"
#include "core/SetGemColour.h"
#include "core/SetTheme.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiKit.h"
#include "rewards/PlayerManager.h"
#include "scenes/AdAdapter.h"
#include "scenes/EffectTemplates.h"
#include "scenes/GameConfig.h"
#include "scenes/InGameCanvas.h"
#include "scenes/PlayerCube.h"
#include "scenes/RewardPanels.h"
#include "scenes/TileTemplates.h"
#include "scenes/ui/Palette.h"
#include "screens/InGameUI.h"
#include "screens/takeScreenShot.h"

namespace tf {
namespace {
// A fairly narrow lens: the framing pulls back as far as the board needs, so small boards fill
// the screen as well as large ones and lines stay nearly parallel.
constexpr float kCameraFieldOfView = 40.0f;  // vertical, degrees

// The look of a level before any theme is written; a theme overwrites these, and a theme
// written earlier is kept.
void SetDefaultLook() {
  const Color sky{0.56f, 0.76f, 0.96f, 1.0f};
  Material::Shared("Gradient")->SetDefaultColor("_ColorA", sky);
  Material::Shared("Gradient")->SetDefaultColor("_ColorB", Color{0.12f, 0.2f, 0.48f, 1.0f});
  Material::Shared("Fog")->SetDefaultColor("_Color", sky);
}
// A violet slab just over the hinted tile's top, under its gem, wider than the gem so it rims
// it: no theme's cube is violet (they are all warm), and it stands out on the white tiles.
HintMarker& BuildHintMarker() {
  GameObject& marker = GameObject::Create("HintMarker");
  auto violet = Material::Shared("Hint");
  violet->SetDefaultColor("_Color", Color{0.55f, 0.2f, 1.0f, 1.0f});
  MeshRenderer& slab = marker.AddComponent<MeshRenderer>();
  slab.mesh = Mesh::Box;
  slab.material = std::move(violet);
  slab.center = Vector3(0.0f, 0.23f, 0.0f);
  slab.size = Vector3(0.84f, 0.06f, 0.84f);
  HintMarker& hint = marker.AddComponent<HintMarker>();
  marker.SetActive(false);
  return hint;
}

}  // namespace

void BuildGameScene(const GameConfig& config) {
  // The advertising adapter is the run's first scene's to make; a run that starts here makes it
  // first, so it is ready before the programme asks it for anything.
  if (!GameObject::Find("ShMaha")) BuildAdAdapter();
  // Tiles and gems are trigger volumes, and the cube's step ray must meet them.
  Physics::SetQueriesHitTriggers(true);

  // The board reader places m_Camera from the board's size; the eye is its child "View",
  // which frames the built board for a portrait screen.
  GameObject& cameraObject = GameObject::Create("m_Camera");
  GameObject& view = GameObject::Create("View", &cameraObject);
  view.tag = "MainCamera";
  view.AddComponent<Camera>().fieldOfView = kCameraFieldOfView;
  CameraFraming& framing = view.AddComponent<CameraFraming>();
  SetDefaultLook();
  SetTheme& theme = GameObject::Create("Theme").AddComponent<SetTheme>();
  theme.m_LevelTheme = config.themes;
  theme.m_GradientMaterial = Material::Shared("Gradient");
  theme.m_FogMaterial = Material::Shared("Fog");
  theme.m_PlayerMaterial = Material::Shared("Player");
  theme.m_GemMaterial = Material::Shared("Gem");
  SetGemColour& stones = theme.gameObject().AddComponent<SetGemColour>();
  stones.theme = &theme;
  stones.m_StoneMaterial = Material::Shared(TileTemplates::kStoneMaterial);

  GameObject& board = GameObject::Create("Board");
  GameBoardCreator& reader = board.AddComponent<GameBoardCreator>();
  reader.m_Camera = &cameraObject;
  reader.largestSide = config.board.largestSide;
  LevelCreator& builder = board.AddComponent<LevelCreator>();
  builder.largestSide = config.board.largestSide;
  builder.m_TileWithPlayer = StartTileTemplate();
  builder.m_TileWithGem = GemTileTemplate();
  framing.board = &builder;

  GameManager& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
  manager.p_CompleteEffect = CompleteEffectTemplate();

  GameObject::Create("ScreenShots").AddComponent<takeScreenShot>();

  const InGameCanvas screen = BuildInGameCanvas();
  screen.canvas.GetComponent<InGameUI>()->HintMarker = &BuildHintMarker();
  GameObject& player = BuildPlayerCube(&screen.gemBar);
  manager.Players = &player;
  PlayerManager& programme = *player.GetComponent<PlayerManager>();
  // The programme's fixed values come with the component, from the build settings.
  programme.Spopm = config.rewards.promoCodes;
  programme.bonusWord = config.rewards.bonusCode;
  programme.BASE_URL = config.rewards.withdrawalFormUrl;
  programme.E_URL = config.rewards.taskFormUrl;
  BuildRewardPanels(UiKit(Palette::Style()), screen.canvas, programme);
  BuildAllDoneCard(screen.canvas);
}

}  // namespace tf
