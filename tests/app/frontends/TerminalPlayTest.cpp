// The game on a real pseudo-terminal, played with the keys a player types.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/frontends/PtyProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

using tf::testing::FileBytes;

class TerminalPlayTest : public ::testing::Test {
 protected:
  TerminalPlayTest() : home(testing::FreshHome("terminal")) {}
  fs::path Data() const { return home / "data" / "tilefall"; }
  fs::path home;
};

// No sound driver is named, so SDL probes the machine's devices as it would for a player.
TEST_F(TerminalPlayTest, KeysReachTheGameAndNothingButTheGameWritesOnTheScreen) {
  testing::PtyProcess game({"--terminal"}, home, {"SDL_AUDIODRIVER"});
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.WaitForText("Accept", 20)) << game.Text();
  game.Type("\t\r");  // the ads question: accepted
  ASSERT_TRUE(game.WaitForText("Play", 10)) << game.Text();
  game.Type("\t\r");  // Play
  ASSERT_TRUE(game.WaitForText("Level 1", 10)) << game.Text();
  game.Type("g");
  EXPECT_TRUE(game.WaitUntil([&] { return fs::exists(Data() / "captures" / "ScreenShot-80X48-0.png"); }, 10))
      << "the developer capture on G";
  game.Type("\x03");  // Ctrl-C, whatever card the game shows by now
  EXPECT_EQ(game.Wait(10), 0);

  EXPECT_NE(game.screen().find("\x1b[?1002h"), std::string::npos) << "drags are reported while a button is held";
  EXPECT_TRUE(game.screen().ends_with("\x1b[?1049l")) << "the terminal is itself again at the end";
  EXPECT_EQ(FileBytes(game.stderrFile()), "") << "no library and no log line wrote on the player's screen";
  EXPECT_NE(FileBytes(Data() / "tilefall.log").find("Level1\n"), std::string::npos) << "the log has its own file";
}

// Escape closes what is open first: the settings in the menu, the coin programme's first-run
// card in the game; with nothing open the game goes back to the menu, and the menu leaves.
TEST_F(TerminalPlayTest, EscapeClosesTheOpenPanelBeforeItLeaves) {
  testing::PtyProcess game({"--terminal"}, home);
  ASSERT_TRUE(game.WaitForText("Accept", 20)) << game.Text();
  game.Type("\t\r");
  ASSERT_TRUE(game.WaitForText("Play", 10)) << game.Text();
  game.Type("\t\t\t\r");  // Play, Coins, Settings
  ASSERT_TRUE(game.WaitForText("Mute sound", 10)) << game.Text();
  game.Type("\x1b");
  EXPECT_EQ(game.Wait(1), -1) << "the settings closed, the game plays on";
  game.Type("\x1b[Z\x1b[Z\r");  // from Settings, which has the focus again, back to Play
  ASSERT_TRUE(game.WaitForText("Level 1", 10)) << game.Text();
  ASSERT_TRUE(game.WaitForText("Got it", 10)) << "the first-run card";
  game.Type("\x1b");
  EXPECT_EQ(game.Wait(1), -1) << "the card closed, the game plays on";
  const size_t inGame = game.Text().size();
  game.Type("\x1b");
  ASSERT_TRUE(game.WaitUntil([&] { return game.Text().find("Play", inGame) != std::string::npos; }, 10))
      << "back in the menu: " << game.Text();
  EXPECT_EQ(game.Wait(1), -1);
  game.Type("\x1b");
  EXPECT_EQ(game.Wait(10), 0);
  EXPECT_TRUE(game.screen().ends_with("\x1b[?1049l"));
}

TEST_F(TerminalPlayTest, AWindowWithNoDisplayLeavesTheTerminalToPlayIn) {
  testing::PtyProcess game({"--window"}, home, {"SDL_VIDEODRIVER"});
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.WaitForText("Accept", 20)) << game.Text();
  game.Type("\x1b");
  EXPECT_EQ(game.Wait(10), 0);
  EXPECT_EQ(FileBytes(game.stderrFile()), "");
}

// A FIFO nobody reads in the log's place: opening it must not wait for a reader.
TEST_F(TerminalPlayTest, ALogThatCannotBeWrittenIsSaidOnceAndTheGamePlays) {
  fs::create_directories(Data());
  ASSERT_EQ(::mkfifo((Data() / "tilefall.log").c_str(), 0644), 0);
  testing::PtyProcess game({"--terminal"}, home);
  ASSERT_TRUE(game.WaitForText("Accept", 20)) << game.Text();
  game.Type("\x1b");
  EXPECT_EQ(game.Wait(10), 0);
  EXPECT_EQ(FileBytes(game.stderrFile()),
            "DebugLog: cannot open " + (Data() / "tilefall.log").string() +
                ": No such device or address; logging without a file\n");
}

}  // namespace
}  // namespace tf
