// How the board reads on every shipped theme: the gems stand out on the tiles (a contrast of at
// least 3:1 between their colours as the renderer lights a top face), and a fixed board drawn
// on each theme matches its golden picture within a small tolerance. The title screens keep a
// look of their own, whatever theme the last level drew.
//
// After a deliberate change of the look, regenerate the pictures with scripts/update-golden and
// look at them before keeping them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/SetTheme.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sparkle.h"
#include "platform/scene/World.h"
#include "scenes/GameScenes.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/GoldenPicture.h"

namespace tf::testing {
namespace {

namespace fs = std::filesystem;

// Holes, an edge of gems on every side and the start inside, so tops, fronts and sides of both
// pieces show.
const std::vector<std::string> kBoard{"0000", "0.00", "0010", "00.0"};
constexpr int kWidth = 216, kHeight = 384;
// A pixel differs when a channel is further off than this; a few may (edges that fall the other
// way on another compiler's rounding), no more.
constexpr int kChannelTolerance = 6;
constexpr double kMostDifferingShare = 0.005;

// The WCAG relative luminance of an sRGB colour given in bytes.
double Luminance(std::array<std::uint8_t, 3> rgb) {
  auto linear = [](std::uint8_t byte) {
    const double v = byte / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}
double ContrastRatio(std::array<std::uint8_t, 3> a, std::array<std::uint8_t, 3> b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// A colour as the renderer draws a face of it turned to the sky.
std::array<std::uint8_t, 3> LitTop(Color color) {
  const float light = Renderer::FaceLight(kUp);
  auto byte = [&](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v * light, 0.0f, 1.0f) * 255.0f)); };
  return {byte(color.r), byte(color.g), byte(color.b)};
}
std::array<std::uint8_t, 3> Bytes(Color color) {
  const auto b = color.ToBytes();
  return {b[0], b[1], b[2]};
}

class ThemeLookTest : public GameSceneTest {
 protected:
  ThemeLookTest() : GameSceneTest(/*shippedConfig=*/true), shipped(GameConfig::FromSettings(*game.engine.services().settings)) {}

  std::string ThemeName(size_t index) {
    std::string name = game.engine.services().settings->Text("themes[" + std::to_string(index) + "].name");
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
  }
  // The level scene with only this theme to draw from; past the first level, so no card shows.
  void OpenWithTheme(const LevelTheme& theme) {
    GameConfig config = shipped;
    config.themes = {theme};
    RegisterGameScenes(game.engine.scenes(), config);
    OpenLevel(kBoard, 4);
    Frames(30);
  }
  const MeshRenderer& Piece(int child) {
    for (GameObject* root : game.engine.world().Roots())
      if (root->name == "TileWithGem(Clone)") return *root->transform().GetChild(child).gameObject().GetComponent<MeshRenderer>();
    throw std::runtime_error("no gem tile on the board");
  }
  Framebuffer Draw() {
    Framebuffer frame(kWidth, kHeight);
    Renderer().Draw(game.engine.world(), frame);
    return frame;
  }

  void ExpectCloseToGolden(const std::string& name, const Framebuffer& frame) {
    ExpectGoldenPicture(name, frame, {.channel = kChannelTolerance, .share = kMostDifferingShare});
  }

  const GameConfig shipped;
};

TEST_F(ThemeLookTest, OnEveryThemeTheGemsStandOutOnTheTiles) {
  ASSERT_FALSE(shipped.themes.empty());
  for (size_t i = 0; i < shipped.themes.size(); ++i) {
    SCOPED_TRACE(ThemeName(i));
    const LevelTheme& theme = shipped.themes[i];
    OpenWithTheme(theme);
    const Color tile = Piece(0).material->GetColor("_Color");
    const Color stone = Piece(1).material->GetColor("_Color");
    EXPECT_EQ(stone, theme.GemColor) << "the stones wear the theme's gem colour";
    EXPECT_EQ(Material::Shared("Gem")->GetColor("_Color"), theme.FogColor) << "the gem material keeps the fog colour";
    EXPECT_GE(ContrastRatio(LitTop(stone), LitTop(tile)), 3.0);
  }
  // Settings that name no gem colour get one that stands out as well.
  EXPECT_GE(ContrastRatio(LitTop(LevelTheme::kDefaultGemColor), LitTop(Piece(0).material->GetColor("_Color"))), 3.0);
}

TEST_F(ThemeLookTest, AFixedBoardOnEveryThemeLooksAsItsGoldenPicture) {
  for (size_t i = 0; i < shipped.themes.size(); ++i) {
    SCOPED_TRACE(ThemeName(i));
    OpenWithTheme(shipped.themes[i]);
    ExpectCloseToGolden("theme-" + ThemeName(i), Draw());
  }
}

// The menu's backdrop is its own: the first menu of a run and the menu after a level of any
// theme are the same picture (what moves with the clock aside: the turning gem and the title's
// glint), and the splash shares the backdrop. Its gem stands out on it.
TEST_F(ThemeLookTest, TheTitleScreensLookTheSameBeforeAndAfterALevel) {
  auto menuWithoutItsGem = [&] {
    game.engine.scenes().RequestLoad(SceneNames::kMenu);
    Frames(2);
    GameObject::Find("MenuGem")->SetActive(false);
    GameObject::Find("LogoGem")->GetComponent<Sparkle>()->SetEnabled(false);
    return Draw();
  };
  const Framebuffer first = menuWithoutItsGem();
  OpenWithTheme(shipped.themes.back());
  ASSERT_TRUE(Material::Shared("Gradient")->HasColor("_ColorA")) << "the level drew a theme";
  const Framebuffer after = menuWithoutItsGem();
  EXPECT_TRUE(first.rgb == after.rgb);

  game.engine.scenes().RequestLoad(SceneNames::kMenu);
  Frames(2);
  const Camera* camera = Camera::Main(game.engine.world());
  ASSERT_TRUE(camera && camera->background);
  const Color stone = GameObject::Find("MenuGem")->GetComponent<MeshRenderer>()->material->GetColor("_Color");
  for (const char* end : {"_ColorA", "_ColorB"})
    EXPECT_GE(ContrastRatio(LitTop(stone), Bytes(camera->background->GetColor(end))), 3.0) << end;

  game.engine.scenes().RequestLoad(SceneNames::kSplash);
  Frames(1);
  const Framebuffer splash = Draw();
  EXPECT_TRUE(std::equal(splash.rgb.begin(), splash.rgb.begin() + 3 * kWidth, first.rgb.begin())) << "the same sky at the top";
}

}  // namespace
}  // namespace tf::testing
