#include "scenes/TileTemplates.h"

#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "scenes/Layers.h"

namespace tf {
namespace {

constexpr float kTileVolumeSize = 0.9f;
constexpr float kGemHeight = 0.6f;
constexpr float kGemVolumeSize = 0.5f;

GameObject& BuildTile(const char* rootName) {
  GameObject& root = GameObject::Create(rootName);
  GameObject& tile = GameObject::Create("Tile", &root);
  tile.layer = scenes::kBoardLayer;
  BoxCollider& volume = tile.AddComponent<BoxCollider>();
  volume.isTrigger = true;
  volume.center = Vector3(0.0f, kTileVolumeSize / 2.0f, 0.0f);
  volume.size = Vector3(kTileVolumeSize);
  return root;
}

}  // namespace

Template StartTileTemplate() {
  return Template("TileWithPlayer", [] () -> GameObject& { return BuildTile("TileWithPlayer"); });
}

Template GemTileTemplate() {
  return Template("TileWithGem", [] () -> GameObject& {
    GameObject& root = BuildTile("TileWithGem");
    GameObject& gem = GameObject::Create("Gem", &root);
    gem.tag = "Gem";
    gem.layer = scenes::kBoardLayer;
    gem.transform().SetLocalPosition(Vector3(0.0f, kGemHeight, 0.0f));
    BoxCollider& volume = gem.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vector3(kGemVolumeSize);
    return root;
  });
}

}  // namespace tf
