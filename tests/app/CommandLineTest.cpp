// The command line as a player or a script types it: options that do not fit together, and
// CLI11's own mistakes, are refused in one line with exit code 2 before anything starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Gives each test a home folder and an empty but well-formed scenario file in it. `home` must stay
// declared before `scenario`, whose initializer uses it; the constructor's body runs after both
// and writes the file.
class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() : home(testing::FreshHome("command-line")) { std::ofstream(scenario) << R"({"steps": []})"; }
  fs::path home;
  std::string scenario = (home / "scenario.json").string();
};

TEST_F(CommandLineTest, OptionsThatDoNotFitTogetherAreRefusedInOneLine) {
  // `mention` is text the error line must contain, so a case cannot pass by being refused for some
  // unrelated reason that leaves it out.
  struct Case {
    std::vector<std::string> arguments;
    const char* mention;
  };
  // The scenario file exists in these cases, so the refusal has to come from the options. The
  // frame sizes each break the form differently: a wrong separator, a zero width, a height of 5000
  // and a third number.
  const std::vector<Case> cases = {
      {{"--frame-out", "x.png"}, "--frame-out"},
      {{"--headless", "--audio-out", "x.wav"}, "--audio-out"},
      {{"--headless", "--autoplay", "1", "--frame-out", "x.png"}, "--frame-out"},
      {{"--frames", "5"}, "--frames"},
      {{"--terminal", "--frames", "5"}, "--frames"},
      {{"--window", "--terminal"}, "--terminal"},
      {{"--window", "--headless"}, "--headless"},
      {{"--headless", "--scenario", scenario, "--autoplay", "1"}, "--autoplay"},
      {{"--window", "--scenario", scenario}, "--scenario"},
      {{"--terminal", "--autoplay", "2"}, "--autoplay"},
      {{"--headless", "--autoplay", "1", "--frame-size", "90x160"}, "--frame-size"},
      {{"--headless", "--scenario", scenario, "--frame-size", "90*160"}, "--frame-size"},
      {{"--headless", "--scenario", scenario, "--frame-size", "0x160"}, "--frame-size"},
      {{"--headless", "--scenario", scenario, "--frame-size", "90x5000"}, "--frame-size"},
      {{"--headless", "--scenario", scenario, "--frame-size", "90x160x2"}, "--frame-size"},
      // CLI11's own mistakes.
      {{"--no-such-option"}, "--no-such-option"},
      {{"--headless", "stray"}, "stray"},
      {{"--autoplay", "0"}, "--autoplay"},
      {{"--headless", "--seed", "minus"}, "--seed"},
      {{"--assets", (home / "no-such-folder").string()}, "--assets"},
      // A store that is no regular file would hang the first read or never end it.
      {{"--store", "/dev/zero"}, "/dev/zero is a character device"},
      {{"--headless", "--autoplay", "1", "--store", home.string()}, "is a folder"},
  };
  for (const Case& c : cases) {
    // Names the failing case by its first two arguments; front() needs every case to have at least
    // one.
    SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
    const testing::ProcessResult run = testing::RunTilefall(c.arguments, home);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.stderrText.starts_with("tilefall: ")) << run.stderrText;
    // Exactly one newline: a usage text after the message would fail, and so would a message whose
    // line is not ended.
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
    EXPECT_NE(run.stderrText.find(c.mention), std::string::npos) << run.stderrText;
    EXPECT_TRUE(run.stdoutLines.empty());
    // All cases share one home, so a run that leaves this folder behind also fails the cases after
    // it.
    EXPECT_FALSE(fs::exists(home / "data")) << "nothing started";
  }
}

// Asking for help is no mistake: the exit code is 0 and the text goes to stdout, with stderr left
// empty.
TEST_F(CommandLineTest, HelpListsTheOptionsAndTheExitCodes) {
  const testing::ProcessResult run = testing::RunTilefall({"--help"}, home);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.stderrText, "");
  std::string out;
  // Joined with newlines, so that no mention is found across the end of a line and a failure
  // prints the help as it was shown.
  for (const std::string& line : run.stdoutLines) out += line + "\n";
  for (const char* mention : {"--window", "--scenario", "--autoplay", "--frame-out", "Exit codes"})
    EXPECT_NE(out.find(mention), std::string::npos) << mention << " in\n" << out;
}

}  // namespace
}  // namespace tf
