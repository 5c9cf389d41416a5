// A run that ends while the music is still being read ends at once: nothing at quit waits for
// a read the run no longer needs. The music here is a pipe nobody writes to, a read that
// never ends (a stalled disk or network share is the same to the game).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

TEST(QuitTest, ARunEndsWithoutWaitingForTheMusicItIsStillReading) {
  const fs::path home = testing::FreshHome("quit");
  const fs::path sounds = home / "sounds";
  fs::create_directories(sounds);
  ASSERT_EQ(::mkfifo((sounds / "BGMUSIC1.wav").c_str(), 0600), 0);
  std::ofstream(home / "scenario.json") << R"({"settings": {"sound": {"folder": ")" << sounds.string()
                                          << R"("}}, "steps": [{"frames": 1}]})";

  // A run that waited for the read would be held until timeout(1) ends it with 124.
  const testing::ProcessResult run =
      testing::RunTilefall({"--headless", "--scenario", (home / "scenario.json").string()}, home, "timeout 60");
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  ASSERT_FALSE(run.stdoutLines.empty());
  EXPECT_NE(run.stdoutLines.back().find("\"label\":\"end\""), std::string::npos) << run.stdoutLines.back();
}

}  // namespace
}  // namespace tf
