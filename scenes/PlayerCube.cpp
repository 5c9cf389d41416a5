#include "scenes/PlayerCube.h"

#include "core/PlayerMover.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "rewards/PlayerManager.h"
#include "scenes/EffectTemplates.h"
#include "scenes/Layers.h"

namespace tf {
namespace {
// Less than a cell minus a tile's half width, so the cube leaves a tile's volume during the
// step and touches only the tile it stands on.
constexpr float kCubeVolumeSize = 0.8f;
}  // namespace

GameObject& BuildPlayerCube(Scrollbar* gemBar) {
  GameObject& player = GameObject::Create("Player");
  player.tag = "Player";
  player.transform().SetPosition(Vector3(0.0f, 0.6f, 0.0f));
  BoxCollider& volume = player.AddComponent<BoxCollider>();
  volume.size = Vector3(kCubeVolumeSize);

  PlayerMover& mover = player.AddComponent<PlayerMover>();
  mover.msck = scenes::kBoardMask;
  mover.moveEase = Ease::OutQuad;
  PlayerManager& manager = player.AddComponent<PlayerManager>();
  manager.particleeffect = GemEffectTemplate();
  manager.Scrollbars = gemBar;

  // The visible cube, a child so the level-complete sequence can hide it and keep the player.
  GameObject& body = GameObject::Create("Body", &player);
  MeshRenderer& renderer = body.AddComponent<MeshRenderer>();
  renderer.mesh = Mesh::Box;
  renderer.material = Material::Shared("Player");
  renderer.material->SetDefaultColor("_Color", Color{1.0f, 0.42f, 0.3f, 1.0f});
  renderer.size = Vector3(kCubeVolumeSize);
  return player;
}

}  // namespace tf
