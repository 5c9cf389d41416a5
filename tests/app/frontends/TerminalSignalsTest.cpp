// The game on a real pseudo-terminal, ended by signals: every one leaves the terminal as the
// player's shell had it and ends with 128 + the signal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/app/frontends/PtyProcess.h"
#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using Options = testing::PtyProcess::Options;

// What the terminal front-end turns off again, last thing on the screen.
constexpr const char kLeave[] = "\x1b[0m\x1b[?1006l\x1b[?1002l\x1b[?25h\x1b[?1049l";
constexpr const char* kHalfBlock = "\xE2\x96\x80";

bool SameTerminal(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

bool FirstFrameShown(const testing::PtyProcess& game) {
  return game.screen().find(kHalfBlock) != std::string::npos;
}

std::string Describe(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("killed by ") + ::strsignal(WTERMSIG(status));
  return "status " + std::to_string(status);
}

class TerminalSignalsTest : public ::testing::Test {
 protected:
  TerminalSignalsTest() : home(testing::FreshHome("terminal-signals")) {}
  fs::path home;
};

TEST_F(TerminalSignalsTest, EverySignalThatEndsTheGameRestoresTheTerminalAndExitsWith128PlusIt) {
  for (int signal : {SIGQUIT, SIGUSR1, SIGPIPE, SIGALRM, SIGTERM, SIGHUP, SIGINT, SIGRTMIN + 1}) {
    SCOPED_TRACE(::strsignal(signal));
    testing::PtyProcess game({"--terminal"}, home, {"SDL_AUDIODRIVER"});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.WaitUntil([&] { return FirstFrameShown(game); }, 20)) << game.Text();
    EXPECT_FALSE(SameTerminal(game.Now(), game.before())) << "the game plays in raw mode";
    game.Signal(signal);
    const std::optional<int> status = game.WaitStatus(10);
    ASSERT_TRUE(status) << "the game did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + signal) << Describe(*status);
    EXPECT_TRUE(game.screen().ends_with(kLeave)) << "the screen, the cursor and the mouse are the player's again";
    const termios now = game.Now();
    EXPECT_TRUE(SameTerminal(now, game.before())) << "the terminal's settings are back";
    EXPECT_TRUE((now.c_lflag & ICANON) && (now.c_lflag & ECHO));
  }
}

TEST_F(TerminalSignalsTest, AStopSignalEndsTheGameAsThePlayerLeavingDoes) {
  testing::PtyProcess game({"--terminal"}, home);
  ASSERT_TRUE(game.WaitForText("Accept", 20)) << game.Text();
  game.Type("\t\r");  // the ads question, answered and kept in the store
  ASSERT_TRUE(game.WaitForText("Play", 10)) << game.Text();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(10), 128 + SIGTERM);

  // The next run does not ask again: the answer was kept.
  testing::PtyProcess again({"--terminal"}, home);
  ASSERT_TRUE(again.WaitForText("Play", 20)) << again.Text();
  EXPECT_EQ(again.Text().find("Accept"), std::string::npos);
  again.Type("\x1b");
  EXPECT_EQ(again.Wait(10), 0);
}

// nohup: a hang-up the parent ignores does not end the game.
TEST_F(TerminalSignalsTest, ASignalTheParentIgnoredStaysIgnored) {
  testing::PtyProcess game({"--terminal"}, home, Options{.ignored = {SIGHUP}});
  ASSERT_TRUE(game.WaitUntil([&] { return FirstFrameShown(game); }, 20)) << game.Text();
  game.Signal(SIGHUP);
  EXPECT_FALSE(game.WaitStatus(1)) << "the game went on";
  game.Type("\x1b");
  EXPECT_EQ(game.Wait(10), 0);
  EXPECT_TRUE(SameTerminal(game.Now(), game.before()));
}

// The terminal's window closed: the game ends as on SIGHUP, even when it was started ignoring it.
TEST_F(TerminalSignalsTest, AClosedTerminalEndsTheGame) {
  for (const bool nohup : {false, true}) {
    SCOPED_TRACE(nohup ? "SIGHUP ignored" : "SIGHUP caught");
    const Options options{.ignored = nohup ? std::vector<int>{SIGHUP} : std::vector<int>{}};
    testing::PtyProcess game({"--terminal"}, home, options);
    ASSERT_TRUE(game.WaitUntil([&] { return FirstFrameShown(game); }, 20)) << game.Text();
    game.HangUp();
    const std::optional<int> status = game.WaitStatus(10);
    ASSERT_TRUE(status) << "the game did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGHUP) << Describe(*status);
  }
}

// The screen piped to a reader that goes away, SIGPIPE ignored: the game ends as SIGPIPE would
// end it, and the terminal its keys came from is cooked again.
TEST_F(TerminalSignalsTest, AScreenWhoseReaderWentAwayEndsTheGameWithTheTerminalRestored) {
  testing::PtyProcess game({"--terminal"}, home, Options{.ignored = {SIGPIPE}, .stdoutToPipe = true});
  ASSERT_TRUE(game.WaitUntil([&] { return FirstFrameShown(game); }, 20)) << game.Text();
  EXPECT_FALSE(SameTerminal(game.Now(), game.before()));
  game.CloseScreen();
  const std::optional<int> status = game.WaitStatus(10);
  ASSERT_TRUE(status) << "the game did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGPIPE) << Describe(*status);
  EXPECT_TRUE(SameTerminal(game.Now(), game.before()));
}

}  // namespace
}  // namespace tf
