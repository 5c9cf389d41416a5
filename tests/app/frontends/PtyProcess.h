#pragma once
// The real game binary on a real pseudo-terminal, as a player's terminal runs it: what it
// writes on the screen is kept, keys are typed into it, and its stderr goes to a file of its own.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace tf::testing {

class PtyProcess {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts build/tilefall with `arguments` on an 80×24 terminal, with no display, the player's
  // files in `home`, and `unset` removed from the environment. Stderr goes to home/stderr.txt.
  PtyProcess(const std::vector<std::string>& arguments, const std::filesystem::path& home,
             const std::vector<std::string>& unset = {})
      : stderrFile_(home / "stderr.txt") {
    std::vector<std::string> environment = Environment(home, unset);
    std::vector<std::string> argv = {TILEFALL_TILEFALL_BIN};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 24;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) Exec(argv, environment);
  }
  ~PtyProcess() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  PtyProcess(const PtyProcess&) = delete;
  PtyProcess& operator=(const PtyProcess&) = delete;

  bool started() const { return pid_ > 0; }
  void Type(std::string_view bytes) { (void)!::write(master_, bytes.data(), bytes.size()); }

  // Reads the screen until `done` holds or `seconds` pass; whether it held.
  bool WaitUntil(const std::function<bool()>& done, double seconds) {
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (!done()) {
      if (Clock::now() > until) return false;
      Drain(20);
    }
    return true;
  }
  // Until the screen shows `text` (colours and cursor moves aside).
  bool WaitForText(const std::string& text, double seconds) {
    return WaitUntil([&] { return Text().find(text) != std::string::npos; }, seconds);
  }
  // The exit code once the game has ended, or -1 when it did not within `seconds`.
  int Wait(double seconds) {
    int status = 0;
    const bool ended = WaitUntil([&] { return ended_ || (ended_ = ::waitpid(pid_, &status, WNOHANG) == pid_); }, seconds);
    if (ended) Drain(0);
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Every byte written on the terminal so far.
  const std::string& screen() const { return screen_; }
  // The screen's characters, without escape sequences.
  std::string Text() const { return std::regex_replace(screen_, std::regex("\x1b\\[[0-9;?<]*[A-Za-z]"), ""); }
  const std::filesystem::path& stderrFile() const { return stderrFile_; }

 private:
  static std::vector<std::string> Environment(const std::filesystem::path& home, const std::vector<std::string>& unset) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
      const std::string variable = *entry;
      const std::string name = variable.substr(0, variable.find('='));
      bool dropped = name == "HOME" || name == "XDG_DATA_HOME" || name == "TERM" || name == "DISPLAY" ||
                     name == "WAYLAND_DISPLAY";
      for (const std::string& gone : unset) dropped |= name == gone;
      if (!dropped) environment.push_back(variable);
    }
    environment.push_back("HOME=" + home.string());
    environment.push_back("XDG_DATA_HOME=" + (home / "data").string());
    environment.push_back("TERM=xterm-256color");
    return environment;
  }
  // In the child: stderr to its file, then the game.
  [[noreturn]] void Exec(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    const int err = ::open(stderrFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) ::dup2(err, STDERR_FILENO);
    std::vector<char*> args, env;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : environment) env.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    env.push_back(nullptr);
    ::execve(args[0], args.data(), env.data());
    ::_exit(127);
  }
  void Drain(int waitMilliseconds) {
    pollfd in{master_, POLLIN, 0};
    while (::poll(&in, 1, waitMilliseconds) > 0) {
      char buffer[4096];
      const ssize_t got = ::read(master_, buffer, sizeof buffer);
      if (got <= 0) return;
      screen_.append(buffer, static_cast<size_t>(got));
      waitMilliseconds = 0;
    }
  }

  std::filesystem::path stderrFile_;
  int master_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  std::string screen_;
};

}  // namespace tf::testing
