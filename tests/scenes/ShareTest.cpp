// Sharing a picture of the screen from the menu, and the developer's G-key capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"
#include "platform/input/Input.h"
#include "platform/render/Png.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "screens/Menu.h"
#include "screens/takeScreenShot.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

// Checks the two ways a picture of the screen is saved: the menu's share and the capture on the G
// key. The fixture swaps real drawing for a painter of one shade, so a saved picture can be
// recognised by a single pixel. A test makes its request, runs a frame so that the screen is
// drawn, and then reads the recorded event and the file it names.
class ShareTest : public ::testing::Test {
 protected:
  ShareTest() {
    setenv("XDG_CACHE_HOME", (folder.path / "cache").c_str(), 1);
    GameConfig config;
    config.screens.links.storePageBase = "https://store.example/store/apps/details?id=";
    RegisterGameScenes(game.engine.scenes(), config);
    game.engine.services().application.packageId = "com.tilefall.game";
    game.engine.services().screen = &screen;
    game.engine.SetDrawStep([this] { screen.DrawStep(); });
    screen.SetPainter([this](Framebuffer& frame) {
      // A pixel is three bytes, so steps of 3 touch red only. The shade is read at draw time,
      // which lets a test change it between frames.
      for (size_t i = 0; i < frame.rgb.size(); i += 3) frame.rgb[i] = shade;
    });
    game.engine.services().events.SetRecording(true);
  }
  // Members are destroyed in reverse order, so screen goes before game; the draw step and the
  // service pointer that lead to it are cut first.
  ~ShareTest() override {
    game.engine.SetDrawStep({});
    game.engine.services().screen = nullptr;
    unsetenv("XDG_CACHE_HOME");
  }
  std::vector<nlohmann::ordered_json> Events(const char* kind) {
    std::vector<nlohmann::ordered_json> found;
    for (auto& event : game.engine.services().events.TakeAll())
      if (event["kind"] == kind) found.push_back(event);
    return found;
  }

  // The order matters: game is built with the folder's path, so the folder has to exist before it
  // and outlive it.
  TempFolder folder;
  TestGame game{folder.path};
  Screen screen{1080, 1920};
  std::uint8_t shade = 10;
};

TEST_F(ShareTest, TheMenuSharesAnOpaqueScreenSizedPictureAndTheStorePage) {
  game.store().SetString("Concent", "true");
  game.engine.scenes().RequestLoad("Menu");
  game.engine.RunFrame();
  Menu& menu = *game.engine.world().FindObjectOfType<Menu>();
  // Two shades tell a new picture from a leftover: a file kept from the first round would still
  // give 40 where the second expects 200.
  for (std::uint8_t wanted : {std::uint8_t{40}, std::uint8_t{200}}) {
    shade = wanted;
    menu.Button_Share();
    EXPECT_TRUE(Events("share").empty()) << "the picture is taken at the end of the frame";
    game.engine.RunFrame();
    const std::vector<nlohmann::ordered_json> shares = Events("share");
    ASSERT_EQ(shares.size(), 1u);
    const std::filesystem::path file = shares[0]["file"].get<std::string>();
    EXPECT_EQ(file.filename(), "shared img.png");
    EXPECT_EQ(shares[0]["subject"], "Subject goes here");
    // The text is the configured page base with the package id appended.
    EXPECT_EQ(shares[0]["text"], "https://store.example/store/apps/details?id=com.tilefall.game");

    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::optional<Png::Info> info = Png::ReadInfo(bytes);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 1080);
    EXPECT_EQ(info->height, 1920);
    EXPECT_FALSE(info->hasAlpha);
    const std::optional<Framebuffer> picture = Png::Decode(bytes);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Pixel(5, 5)[0], wanted) << "the second share replaces the first picture";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
  }
  EXPECT_NE(std::find(game.log.begin(), game.log.end(), "Share"), game.log.end());
}

TEST_F(ShareTest, GSavesNumberedCapturesNamedAfterTheSizeTheScreenReportsThen) {
  game.Open("Lab", [] { GameObject::Create("Capture").AddComponent<takeScreenShot>(); });
  // The number runs on while the size is read anew: the first capture finds 1080X1920 and leaves
  // the screen at 640X1136, which the second name carries.
  const std::vector<std::string> expected = {"ScreenShot-1080X1920-0.png", "ScreenShot-640X1136-1.png"};
  for (const std::string& name : expected) {
    game.engine.input().QueueKey("G");
    game.engine.RunFrame();
    const std::vector<nlohmann::ordered_json> captures = Events("capture");
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0]["file"], name);
    EXPECT_TRUE(std::filesystem::exists(folder.path / "captures" / name));
  }
  // The store holds the next number, 2 after captures 0 and 1.
  EXPECT_EQ(game.store().GetInt("number"), 2);
  EXPECT_EQ(screen.width(), 640);
}

}  // namespace
}  // namespace tf
