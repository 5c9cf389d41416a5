#include "scenes/TileTemplates.h"

#include "core/FallTumble.h"
#include "core/SetPlayerPosition.h"
#include "core/SetTheme.h"
#include "core/WalkingTiles.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sparkle.h"
#include "platform/scene/GameObject.h"
#include "scenes/Layers.h"

namespace tf {
namespace {

constexpr float kTileVolumeSize = 0.9f;
// The cube and the gems float at the same height over their tile, inside its volume, so the
// step ray from the cube's centre meets the neighbouring tile 0.55 units away.
constexpr float kPieceHeight = 0.6f;
constexpr float kGemVolumeSize = 0.5f;

// What shows: a slab a little smaller than its cell, whose top is where the cube's box ends, so
// the cube rests on it and the gaps between tiles outline the board.
constexpr float kSlabTop = 0.2f;
constexpr float kSlabThickness = 0.3f;
constexpr float kSlabWidth = 0.9f;
// A cut stone a little wider than tall, so its table and crown face the camera above the board.
const Vector3 kGemShape{0.46f, 0.4f, 0.46f};
constexpr float kGlowWidth = 0.5f;
// The facet that mirrors the light flashes near white.
constexpr Color kStoneShine{1.0f, 1.0f, 1.0f, 0.7f};

std::shared_ptr<Material> TileMaterial() {
  auto material = Material::Shared("Tile");
  material->SetDefaultColor("_Color", TileTemplates::kTileColour);
  return material;
}

// The gem material takes the fog colour of the theme: here it is the glow under the stone,
// so it starts as the fog does.
std::shared_ptr<Material> GemMaterial() {
  auto material = Material::Shared("Gem");
  material->SetDefaultColor("_Color", Color{0.56f, 0.76f, 0.96f, 1.0f});
  return material;
}

// The stones wear the theme's own gem colour (SetGemColour); a ruby until one is drawn.
std::shared_ptr<Material> StoneMaterial() {
  auto material = Material::Shared(TileTemplates::kStoneMaterial);
  material->SetDefaultColor("_Color", LevelTheme::kDefaultGemColor);
  material->SetDefaultColor("_Shine", kStoneShine);
  return material;
}

// Now and then a glint on the stone's crown, towards the light.
void AddGlint(GameObject& gem) {
  Sparkle& glint = gem.AddComponent<Sparkle>();
  glint.offset = Vector3(0.07f, 0.12f, -0.06f);
  glint.size = 0.055f;
  glint.period = 5.0f;
  glint.flash = 0.3f;
}

void AddMesh(GameObject& object, Mesh mesh, std::shared_ptr<Material> material, Vector3 center, Vector3 size) {
  MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material = std::move(material);
  renderer.center = center;
  renderer.size = size;
}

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
  tile.AddComponent<FallTumble>();
  AddMesh(tile, Mesh::Box, TileMaterial(), Vector3(0.0f, kSlabTop - kSlabThickness / 2.0f, 0.0f),
          Vector3(kSlabWidth, kSlabThickness, kSlabWidth));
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
    AddMesh(gem, Mesh::CutGem, StoneMaterial(), Vector3(0.0f), kGemShape);
    AddGlint(gem);
    // Just above the slab so it never fights the slab's top for a pixel.
    GameObject& glow = GameObject::Create("GemGlow", &root);
    AddMesh(glow, Mesh::Quad, GemMaterial(), Vector3(0.0f, kSlabTop + 0.01f, 0.0f), Vector3(kGlowWidth, 1.0f, kGlowWidth));
    return root;
  });
}

}  // namespace tf
