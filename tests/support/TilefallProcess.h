#pragma once
// Runs the real game binary as a player or a CI job would, and keeps what it printed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tf::testing {

struct ProcessResult {
  int exitCode = -1;
  std::vector<std::string> stdoutLines;
  std::string stderrText;
};

inline std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// `arguments` go to build/tilefall unchanged; `home` keeps the run away from the user's store.
// An empty home folder for the running test, named after it: the player's files of one run.
inline std::filesystem::path FreshHome(const std::string& prefix) {
  const std::filesystem::path home =
      std::filesystem::path(::testing::TempDir()) /
      (prefix + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  return home;
}

// `prefix` goes between env(1)'s variables and the binary: more variables, or a wrapper command.
inline ProcessResult RunTilefall(const std::vector<std::string>& arguments, const std::filesystem::path& home,
                                 const std::string& prefix = "") {
  const std::filesystem::path errFile = home / "stderr.txt";
  std::string command = "env HOME=" + ShellQuote(home.string()) + " XDG_DATA_HOME=" +
                        ShellQuote((home / "data").string()) + " " + prefix + " " + ShellQuote(TILEFALL_TILEFALL_BIN);
  for (const std::string& argument : arguments) command += " " + ShellQuote(argument);
  command += " 2>" + ShellQuote(errFile.string()) + " </dev/null";

  ProcessResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  std::string out;
  std::array<char, 4096> buffer{};
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) result.stdoutLines.push_back(line);
  std::ifstream err(errFile);
  result.stderrText.assign(std::istreambuf_iterator<char>(err), {});
  return result;
}

}  // namespace tf::testing
