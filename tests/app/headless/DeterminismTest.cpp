// The same run twice gives the same bytes: a long scenario over several levels, the menu,
// restarts, a skip and sounds, and an autoplay over twenty levels on two fresh stores.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Runs the same command line twice as a separate process and compares everything it printed, byte
// for byte. Each run gets a folder of its own, so the second can't pick up anything the first
// saved there. The tests check the exit codes before the output, because two runs that failed
// alike would also print the same bytes.
struct RawRun {
  int exitCode = -1;
  std::string out;  // every byte of stdout
};

// The command goes through the shell, so each argument is quoted. Input comes from /dev/null and
// only stdout is captured. If the pipe can't be opened, the result keeps its exit code of -1.
RawRun RunCapturingStdout(const std::vector<std::string>& arguments, const fs::path& home) {
  std::string command = "env HOME=" + testing::ShellQuote(home.string()) +
                        " XDG_DATA_HOME=" + testing::ShellQuote((home / "data").string()) + " " +
                        testing::ShellQuote(TILEFALL_TILEFALL_BIN);
  for (const std::string& argument : arguments) command += " " + testing::ShellQuote(argument);
  command += " </dev/null";
  RawRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  // Appends by count, so zero bytes survive; a read of 0 ends the loop.
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
  // Waits for the process to end, so it comes after the output is drained. An end by signal is
  // reported as -1.
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class DeterminismTest : public ::testing::Test {
 protected:
  DeterminismTest() : home(testing::FreshHome("determinism")) {}
  // Two runs, each in a home of its own.
  std::array<RawRun, 2> Twice(const std::function<std::vector<std::string>(const fs::path&)>& arguments) {
    std::array<RawRun, 2> runs;
    for (size_t i = 0; i < runs.size(); ++i) {
      const fs::path own = home / ("run" + std::to_string(i));
      fs::create_directories(own);
      runs[i] = RunCapturingStdout(arguments(own), own);
    }
    return runs;
  }
  fs::path home;
};

TEST_F(DeterminismTest, ALongScenarioPrintsTheSameBytesEveryRun) {
  const std::string scenario = (fs::path(TILEFALL_SOURCE_DIR) / "tests/scenarios/long_session.json").string();
  const auto runs = Twice([&](const fs::path&) { return std::vector<std::string>{"--headless", "--scenario", scenario}; });
  ASSERT_EQ(runs[0].exitCode, 0);
  ASSERT_EQ(runs[1].exitCode, 0);
  EXPECT_GT(runs[0].out.size(), 10000u) << "a long run prints a good deal";
  EXPECT_TRUE(runs[0].out == runs[1].out) << "the two runs differ";
}

TEST_F(DeterminismTest, AutoplayOnTwoFreshStoresPrintsTheSameBytes) {
  const auto runs = Twice([](const fs::path& own) {
    // The store lies in the run's own folder, so both runs start without one.
    return std::vector<std::string>{"--headless", "--autoplay", "20", "--seed", "5", "--store", (own / "store.db").string()};
  });
  ASSERT_EQ(runs[0].exitCode, 0);
  ASSERT_EQ(runs[1].exitCode, 0);
  // Guards against two runs that agree only because both stopped early.
  EXPECT_NE(runs[0].out.find("Autoplay won 20 levels"), std::string::npos) << runs[0].out;
  EXPECT_EQ(runs[0].out, runs[1].out);
}

}  // namespace
}  // namespace tf
