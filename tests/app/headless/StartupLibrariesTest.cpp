// What a run maps, from the dynamic loader's own account of every object it loads, linked or
// opened later (LD_DEBUG=files): a headless run that draws nothing maps neither SDL, libcurl
// nor FreeType, which are loaded when a window or a sound device opens, by the first request
// and by the first text drawn; a window maps SDL, and a drawn frame FreeType. The small C
// libraries (SQLite, libpng, zlib, libdeflate, Ogg Vorbis) are linked in whole, so no run maps
// them at start; the release game carries its C++ runtime as well, which a sanitizer build
// cannot, so this does not check for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

class StartupLibrariesTest : public ::testing::Test {
 protected:
  StartupLibrariesTest() : home(testing::FreshHome("libraries")) {}

  // The loader writes its account to loader.<pid>, one file per process.
  testing::ProcessResult Run(const std::vector<std::string>& arguments, const std::string& variables = "") {
    const std::string account = testing::ShellQuote((home / "loader").string());
    return testing::RunTilefall(arguments, home, variables + " LD_DEBUG=files LD_DEBUG_OUTPUT=" + account);
  }
  std::string Account() const {
    std::string text;
    for (const fs::directory_entry& entry : fs::directory_iterator(home)) {
      if (!entry.path().filename().string().starts_with("loader.")) continue;
      std::ifstream in(entry.path());
      text.append(std::istreambuf_iterator<char>(in), {});
    }
    return text;
  }

  fs::path home;
};

TEST_F(StartupLibrariesTest, AHeadlessRunThatDrawsNothingMapsTheRuntimesOnly) {
  std::ofstream(home / "scenario.json") << R"({"steps": [{"frames": 2}]})";
  const testing::ProcessResult run = Run({"--headless", "--scenario", (home / "scenario.json").string()});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const std::string account = Account();
  ASSERT_NE(account.find("libc.so"), std::string::npos) << "the loader's account names what the game maps";
  for (const char* library : {"libSDL2", "libcurl", "libfreetype", "libsqlite3", "libpng", "libz.so", "libdeflate",
                              "libvorbis", "libogg"})
    EXPECT_EQ(account.find(library), std::string::npos) << library;
}

TEST_F(StartupLibrariesTest, AFrameDrawnMapsFreeTypeForItsTexts) {
  std::ofstream(home / "scenario.json") << R"({"steps": [{"frames": 2}]})";
  const testing::ProcessResult run = Run({"--headless", "--scenario", (home / "scenario.json").string(), "--frame-out",
                                          (home / "frame.png").string()});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_NE(Account().find("libfreetype"), std::string::npos);
}

TEST_F(StartupLibrariesTest, AWindowMapsSdlWhenItOpens) {
  const testing::ProcessResult run = Run({"--window", "--frames", "1"}, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_NE(Account().find("libSDL2"), std::string::npos);
}

}  // namespace
}  // namespace tf
