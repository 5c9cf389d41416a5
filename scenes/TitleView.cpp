#include "scenes/TitleView.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sparkle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/TileTemplates.h"
#include "scenes/ui/Palette.h"

namespace tf {
namespace {

// Letters three cells wide and five high, top row first.
using Glyph = std::array<const char*, 5>;
constexpr Glyph kT{"###", ".#.", ".#.", ".#.", ".#."};
constexpr Glyph kI{"###", ".#.", ".#.", ".#.", "###"};
constexpr Glyph kL{"#..", "#..", "#..", "#..", "###"};
constexpr Glyph kE{"###", "#..", "##.", "#..", "###"};
constexpr Glyph kF{"###", "#..", "##.", "#..", "#.."};
constexpr Glyph kA{".#.", "#.#", "###", "#.#", "#.#"};
constexpr Glyph kLWithoutFoot{"#..", "#..", "#..", "#..", "..."};

constexpr int kLetterGap = 1;
constexpr int kLineCells = 4 * 3 + 3 * kLetterGap;  // four letters a line
constexpr int kLineGap = 1;
constexpr int kRows = 5 + kLineGap + 5;
// The board of letters leans back from the eye like the game's board under its camera.
constexpr float kTiltDegrees = 55.0f;

// As the board's: a slab a little smaller than its cell, its top on the logo's floor.
constexpr float kSlabWidth = 0.9f;
constexpr float kSlabThickness = 0.3f;
constexpr float kCubeSide = 0.8f;
const Vector3 kGemShape{0.72f, 0.62f, 0.72f};

float ScreenHeight() { return 2.0f * TitleView::kDepth * std::tan(glm::radians(TitleView::kFieldOfView) * 0.5f); }

std::shared_ptr<Material> Colour(const char* name, Color color) {
  auto material = Material::Shared(name);
  material->SetColor("_Color", color);
  return material;
}

GameObject& Piece(GameObject& logo, const std::string& name, Mesh mesh, std::shared_ptr<Material> material, Vector3 at,
                  Vector3 size, Vector3 center = Vector3(0.0f)) {
  GameObject& piece = GameObject::Create(name, &logo);
  piece.transform().SetLocalPosition(at);
  MeshRenderer& look = piece.AddComponent<MeshRenderer>();
  look.mesh = mesh;
  look.material = std::move(material);
  look.center = center;
  look.size = size;
  return piece;
}

struct Cells {
  GameObject& logo;
  float cell;
  std::shared_ptr<Material> tile;

  // The middle of a cell's top, in the logo's own frame: columns from the left of a line,
  // rows from the top of the logo.
  Vector3 Top(int column, int row) const {
    return {(static_cast<float>(column) - (kLineCells - 1) / 2.0f) * cell, 0.0f,
            ((kRows - 1) / 2.0f - static_cast<float>(row)) * cell};
  }
  GameObject& Tile(int column, int row) const {
    return Piece(logo, "LogoTile", Mesh::Box, tile, Top(column, row), Vector3(kSlabWidth, kSlabThickness, kSlabWidth) * cell,
                 Vector3(0.0f, -kSlabThickness / 2.0f, 0.0f) * cell);
  }
  void Letter(const Glyph& glyph, int column, int row) const {
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 3; ++x)
        if (glyph[static_cast<size_t>(y)][x] == '#') Tile(column + x, row + y);
  }
};

// The game in three pieces: the cube slid onto the I, a gem waiting on the E, and the last
// L's foot falling away behind it.
void Dress(const Cells& cells) {
  const float c = cells.cell;
  const int tileRow = 0, fallRow = 5 + kLineGap;
  Piece(cells.logo, "LogoCube", Mesh::Box, Colour("TitleCube", Palette::kCube), cells.Top(5, tileRow + 2) + Vector3(0.0f, kCubeSide / 2.0f, 0.0f) * c,
        Vector3(kCubeSide * c));
  GameObject& gem = Piece(cells.logo, "LogoGem", Mesh::CutGem, TitleView::GemMaterial(),
                          cells.Top(13, tileRow + 2) + Vector3(0.0f, 0.5f, 0.0f) * c, kGemShape * c);
  Sparkle& glint = gem.AddComponent<Sparkle>();
  glint.offset = Vector3(0.1f, 0.2f, -0.1f) * c;
  glint.size = 0.09f * c;
  glint.period = 2.4f;
  glint.flash = 0.4f;
  // The last L, its foot but the first tile falling: the middle a little down and tipping,
  // the end further gone.
  const int lastL = 3 * (3 + kLetterGap);
  cells.Letter(kLWithoutFoot, lastL, fallRow);
  cells.Tile(lastL, fallRow + 4);
  for (int x = 0; x < 2; ++x) {
    GameObject& tile = cells.Tile(lastL + 1 + x, fallRow + 4);
    Transform& place = tile.transform();
    place.SetLocalPosition(place.localPosition() - Vector3(0.0f, 0.7f + 1.1f * static_cast<float>(x), 0.15f) * c);
    place.SetLocalRotation(glm::angleAxis(glm::radians(14.0f + 20.0f * static_cast<float>(x)), glm::normalize(Vector3(1.0f, 0.0f, 0.4f))));
  }
}

}  // namespace

std::shared_ptr<Material> TitleView::GemMaterial() {
  auto gem = Colour("TitleGem", Palette::kGem);
  gem->SetColor("_Shine", Color{1.0f, 1.0f, 1.0f, 0.8f});
  return gem;
}

float TitleView::ScreenWidth() { return ScreenHeight() * Canvas::kReferenceWidth / Canvas::kReferenceHeight; }

Vector3 TitleView::At(Vector2 place) {
  return {(place.x - 0.5f) * ScreenWidth(), kEyeHeight + (0.5f - place.y) * ScreenHeight(), 0.0f};
}

GameObject& TitleView::BuildCamera() {
  GameObject& eye = GameObject::Create("TitleCamera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition(Vector3(0.0f, kEyeHeight, -kDepth));
  Camera& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.background = Material::Shared("Backdrop");
  camera.background->SetColor("_ColorA", Palette::kBackdropBottom);
  camera.background->SetColor("_ColorB", Palette::kBackdropTop);
  camera.fog = Colour("BackdropFog", Palette::kBackdropBottom);
  return eye;
}

GameObject& TitleView::BuildLogo(Vector2 centre, float width) {
  GameObject& logo = GameObject::Create("Logo");
  logo.transform().SetPosition(At(centre));
  logo.transform().SetRotation(glm::angleAxis(glm::radians(-kTiltDegrees), kRight));
  auto tile = Material::Shared("Tile");
  tile->SetDefaultColor("_Color", TileTemplates::kTileColour);
  const Cells cells{logo, width * ScreenWidth() / kLineCells, tile};
  // The second line's last letter is Dress's.
  const std::array<const Glyph*, 4> first{&kT, &kI, &kL, &kE}, second{&kF, &kA, &kL, nullptr};
  for (size_t i = 0; i < 4; ++i) {
    const int column = static_cast<int>(i) * (3 + kLetterGap);
    cells.Letter(*first[i], column, 0);
    if (second[i]) cells.Letter(*second[i], column, 5 + kLineGap);
  }
  Dress(cells);
  return logo;
}

}  // namespace tf
