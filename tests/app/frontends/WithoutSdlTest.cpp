// A machine without SDL2: the game loads it only when a window or a sound device opens, so a
// window is refused in one line and the game starts no further. SDL's file is hidden from the
// game in a mount namespace of its own (root only).
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

constexpr int kCannotHide = 77;

TEST(WithoutSdlTest, AWindowIsRefusedInOneLineThatSaysSdlIsMissing) {
  if (::geteuid() != 0) GTEST_SKIP() << "hiding SDL's file needs root (a mount namespace)";
  Dl_info sdl{};
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&SDL_GetVersion), &sdl), 0);
  const fs::path home = testing::FreshHome("without-sdl");
  const fs::path hide = home / "hide-sdl";
  std::ofstream(hide) << "#!/bin/sh\nmount --bind /dev/null " << testing::ShellQuote(fs::canonical(sdl.dli_fname))
                      << " || exit " << kCannotHide << "\nexec \"$@\"\n";
  fs::permissions(hide, fs::perms::owner_all);

  const testing::ProcessResult run = testing::RunTilefall(
      {"--window", "--frames", "5"}, home, "DISPLAY=:0 unshare -m " + testing::ShellQuote(hide.string()));
  if (run.exitCode == kCannotHide || run.stderrText.find("unshare") != std::string::npos)
    GTEST_SKIP() << "no mount namespace here: " << run.stderrText;
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.stderrText.starts_with("tilefall: cannot open a window: SDL2 cannot be loaded")) << run.stderrText;
  EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
}

}  // namespace
}  // namespace tf
