// The window front-end started as a player starts it: on SDL's dummy video driver, and in a real
// X window under Xvfb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

class FrontendSmokeTest : public ::testing::Test {
 protected:
  FrontendSmokeTest() : home(testing::FreshHome("frontend")) {}
  fs::path home;
};

TEST_F(FrontendSmokeTest, TheWindowRunsItsFramesClosesAndRemembersItsPlace) {
  // Extra arguments before the binary go through env(1): the dummy driver, no sound device.
  const testing::ProcessResult run =
      testing::RunTilefall({"--window", "--frames", "30"}, home, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  std::ifstream place(home / "data" / "tilefall" / "window.json");
  const nlohmann::json saved = nlohmann::json::parse(place, nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["width"], 540);
  EXPECT_EQ(saved["height"], 960);
  EXPECT_TRUE(fs::exists(home / "data" / "tilefall" / "store.db"));
}

TEST_F(FrontendSmokeTest, ARealWindowUnderXvfb) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const testing::ProcessResult run =
      testing::RunTilefall({"--window", "--frames", "20"}, home, "SDL_AUDIODRIVER=dummy xvfb-run -a");
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
}

TEST_F(FrontendSmokeTest, WithoutADisplayAWindowIsRefusedWithOneLine) {
  const testing::ProcessResult run = testing::RunTilefall({"--window", "--frames", "5"}, home, "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.stderrText.find("tilefall: cannot open a window"), std::string::npos) << run.stderrText;
}

// SDL would fall back to its "offscreen" driver and play out of sight until killed.
TEST_F(FrontendSmokeTest, WithNoDisplayAtAllAWindowIsRefusedInOneLineAtOnce) {
  const testing::ProcessResult run =
      testing::RunTilefall({"--window"}, home, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.stderrText.starts_with("tilefall: cannot open a window: no display")) << run.stderrText;
  EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
}

// No sound driver is named, so SDL probes the machine's devices as it would for a player.
TEST_F(FrontendSmokeTest, TheWindowLeavesStderrToTheGamesOwnLines) {
  const testing::ProcessResult run =
      testing::RunTilefall({"--window", "--frames", "30"}, home, "env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=dummy");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.stderrText, "") << "the debug log has its file, and the sound library's probing goes nowhere";
}

}  // namespace
}  // namespace tf
