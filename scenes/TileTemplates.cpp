#include "scenes/TileTemplates.h"

#include "core/SetPlayerPosition.h"
#include "core/WalkingTiles.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "scenes/Layers.h"

namespace tf {
namespace {

constexpr float kTileVolumeSize = 0.9f;
// The cube and the gems float at the same height over their tile, inside its volume, so the
// step ray from the cube's centre meets the neighbouring tile 0.55 units away.
constexpr float kPieceHeight = 0.6f;
constexpr float kGemVolumeSize = 0.5f;

// Children of a tile root: 0 the tile with its volume, 1 what stands on it, 2 (gem tiles)
// the glow under the gem, which goes dark when the cube leaves.
GameObject& BuildTile(const char* rootName) {
  GameObject& root = GameObject::Create(rootName);
  GameObject& tile = GameObject::Create("Tile", &root);
  tile.layer = scenes::kBoardLayer;
  BoxCollider& volume = tile.AddComponent<BoxCollider>();
  volume.isTrigger = true;
  volume.center = Vector3(0.0f, kTileVolumeSize / 2.0f, 0.0f);
  volume.size = Vector3(kTileVolumeSize);
  tile.AddComponent<WalkingTiles>().msck = scenes::kBoardMask;
  return root;
}

}  // namespace

Template StartTileTemplate() {
  return Template("TileWithPlayer", [] () -> GameObject& {
    GameObject& root = BuildTile("TileWithPlayer");
    GameObject& spawn = GameObject::Create("PlayerSpawn", &root);
    spawn.transform().SetLocalPosition(Vector3(0.0f, kPieceHeight, 0.0f));
    spawn.AddComponent<SetPlayerPosition>();
    return root;
  });
}

Template GemTileTemplate() {
  return Template("TileWithGem", [] () -> GameObject& {
    GameObject& root = BuildTile("TileWithGem");
    GameObject& gem = GameObject::Create("Gem", &root);
    gem.tag = "Gem";
    gem.layer = scenes::kBoardLayer;
    gem.transform().SetLocalPosition(Vector3(0.0f, kPieceHeight, 0.0f));
    BoxCollider& volume = gem.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vector3(kGemVolumeSize);
    GameObject::Create("GemGlow", &root);
    return root;
  });
}

}  // namespace tf
