#pragma once
// The real game binary on a real pseudo-terminal, as a player's terminal runs it: what it
// writes on the screen is kept, keys are typed into it, and its stderr goes to a file of its own.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <utmp.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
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

  // How the game is started, besides its arguments.
  struct Options {
    std::vector<std::string> unset{};   // removed from the environment
    std::vector<int> ignored{};         // signals the game inherits as ignored (nohup)
    bool stdoutToPipe = false;          // the screen goes to a pipe, the keys still come from the terminal
  };

  // Starts build/tilefall with `arguments` on an 80×24 terminal, with no display, the player's
  // files in `home`, and `unset` removed from the environment. Stderr goes to home/stderr.txt.
  PtyProcess(const std::vector<std::string>& arguments, const std::filesystem::path& home,
             const std::vector<std::string>& unset = {})
      : PtyProcess(arguments, home, Options{.unset = unset}) {}
  PtyProcess(const std::vector<std::string>& arguments, const std::filesystem::path& home, const Options& options)
      : stderrFile_(home / "stderr.txt") {
    std::vector<std::string> environment = Environment(home, options.unset);
    std::vector<std::string> argv = {TILEFALL_TILEFALL_BIN};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 24;
    int slave = -1;
    if (::openpty(&master_, &slave, nullptr, nullptr, &size) != 0) return;
    ::tcgetattr(slave, &before_);  // the terminal as the player's shell leaves it
    int screenPipe[2] = {-1, -1};
    if (options.stdoutToPipe && ::pipe(screenPipe) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(master_);
      ::login_tty(slave);
      if (options.stdoutToPipe) {
        ::dup2(screenPipe[1], STDOUT_FILENO);
        ::close(screenPipe[0]);
        ::close(screenPipe[1]);
      }
      for (int signal : options.ignored) ::signal(signal, SIG_IGN);
      Exec(argv, environment);
    }
    ::close(slave);
    if (options.stdoutToPipe) {
      ::close(screenPipe[1]);
      screen_fd_ = screenPipe[0];
    }
  }
  ~PtyProcess() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
    if (screen_fd_ >= 0) ::close(screen_fd_);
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
  // The exit code once the game has ended, or -1 when it did not within `seconds` or was
  // ended by a signal.
  int Wait(double seconds) {
    const std::optional<int> status = WaitStatus(seconds);
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
  }
  // The wait status (waitpid) once the game has ended; none when it did not within `seconds`.
  std::optional<int> WaitStatus(double seconds) {
    const bool ended = WaitUntil([&] { return ended_ || (ended_ = ::waitpid(pid_, &status_, WNOHANG) == pid_); }, seconds);
    if (ended) Drain(0);
    return ended ? std::optional<int>(status_) : std::nullopt;
  }
  void Signal(int signal) { ::kill(pid_, signal); }
  // The terminal goes away, as when its window is closed.
  void HangUp() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }
  // The screen's reader goes away (with stdoutToPipe).
  void CloseScreen() {
    if (screen_fd_ >= 0) ::close(screen_fd_);
    screen_fd_ = -1;
  }

  // The terminal's settings before the game started, and now (the master reads the slave's).
  const termios& before() const { return before_; }
  termios Now() const {
    termios now{};
    ::tcgetattr(master_, &now);
    return now;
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
  // The terminal is read even when the screen goes to a pipe, so the game never blocks on it.
  void Drain(int waitMilliseconds) {
    pollfd in[2] = {{master_, POLLIN, 0}, {screen_fd_, POLLIN, 0}};
    while (::poll(in, screen_fd_ >= 0 ? 2 : 1, waitMilliseconds) > 0) {
      const int from = (in[1].revents & (POLLIN | POLLHUP)) && screen_fd_ >= 0 ? screen_fd_ : master_;
      char buffer[4096];
      const ssize_t got = ::read(from, buffer, sizeof buffer);
      if (got <= 0) return;
      screen_.append(buffer, static_cast<size_t>(got));
      waitMilliseconds = 0;
    }
  }

  std::filesystem::path stderrFile_;
  int master_ = -1;
  int screen_fd_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
  termios before_{};
  std::string screen_;
};

}  // namespace tf::testing
