#include "app/frontends/TerminalFrontend.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

#include "app/frontends/FramePacer.h"
#include "app/frontends/TerminalInput.h"
#include "app/frontends/TerminalKeys.h"
#include "platform/Engine.h"

namespace tf {
namespace {

// Alternate screen, hidden cursor, the mouse reported in SGR form with motion while a button is
// held (button-event tracking), so a drag reaches the UI.
constexpr const char kEnter[] = "\x1b[?1049h\x1b[?25l\x1b[?1002h\x1b[?1006h\x1b[2J";
constexpr const char kLeave[] = "\x1b[0m\x1b[?1006l\x1b[?1002l\x1b[?25h\x1b[?1049l";
constexpr int kFallbackColumns = 80;
constexpr int kFallbackRows = 24;

termios g_saved{};
std::atomic<bool> g_rawMode{false};
std::atomic<bool> g_resized{true};
std::atomic<int> g_stopSignal{0};

void WriteAll(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, size);
    if (written <= 0) return;
    data += written;
    size -= static_cast<size_t>(written);
  }
}

// Async-signal-safe: write(2) and tcsetattr(3) only.
void RestoreTerminal() {
  if (!g_rawMode.exchange(false)) return;
  WriteAll(kLeave, sizeof kLeave - 1);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
}

void OnResize(int) { g_resized = true; }
void OnStop(int signal) { g_stopSignal = signal; }
void OnFatal(int signal) {
  RestoreTerminal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Raw mode for the life of the game, undone by the destructor, atexit and the signal handlers.
class RawTerminal {
 public:
  bool Enter() {
    if (::tcgetattr(STDIN_FILENO, &g_saved) != 0) return false;
    termios raw = g_saved;
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cflag |= CS8;
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0) return false;
    g_rawMode = true;
    std::atexit(RestoreTerminal);
    std::signal(SIGWINCH, OnResize);
    std::signal(SIGTERM, OnStop);
    std::signal(SIGHUP, OnStop);
    std::signal(SIGINT, OnStop);
    for (int fatal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(fatal, OnFatal);
    WriteAll(kEnter, sizeof kEnter - 1);
    return true;
  }
  ~RawTerminal() { RestoreTerminal(); }
};

// The half-block picture at the terminal's size, re-sent where it changed.
class Picture {
 public:
  // After a SIGWINCH (and at the start): the terminal's size, the screen cleared.
  void FitToTerminal() {
    if (!g_resized.exchange(false)) return;
    winsize size{};
    const bool known = ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0;
    columns_ = known ? size.ws_col : kFallbackColumns;
    rows_ = known ? size.ws_row : kFallbackRows;
    canvas_.Resize(columns_, rows_);
    frame_.Resize(columns_, rows_ * 2);
    WriteAll("\x1b[2J", 4);
  }
  void Present(const TerminalFrontend::Hooks& hooks) {
    const std::vector<TerminalCanvas::TextRun> texts =
        hooks.draw ? hooks.draw(frame_, columns_, rows_) : std::vector<TerminalCanvas::TextRun>{};
    const std::string out = canvas_.Update(frame_, texts);
    WriteAll(out.data(), out.size());
  }
  int columns() const { return columns_; }
  int rows() const { return rows_; }

 private:
  TerminalCanvas canvas_;
  Framebuffer frame_;
  int columns_ = kFallbackColumns;
  int rows_ = kFallbackRows;
};

std::string ReadAvailable(FramePacer::Clock::time_point until) {
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - FramePacer::Clock::now()).count();
  pollfd in{STDIN_FILENO, POLLIN, 0};
  if (::poll(&in, 1, wait < 0 ? 0 : static_cast<int>(wait)) <= 0) return {};
  char buffer[512];
  const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
  return got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
}

// Input until the frame is due; a lone Escape counts once nothing followed it.
std::vector<TerminalEvent> ReadUntil(TerminalKeys& keys, FramePacer::Clock::time_point due) {
  std::vector<TerminalEvent> events;
  for (std::string bytes; !(bytes = ReadAvailable(due)).empty();) {
    for (TerminalEvent& event : keys.Feed(bytes)) events.push_back(std::move(event));
  }
  for (TerminalEvent& event : keys.Flush()) events.push_back(std::move(event));
  return events;
}

}  // namespace

int TerminalFrontend::Run(Engine& engine, const Hooks& hooks) {
  RawTerminal terminal;
  if (!terminal.Enter()) return 1;
  Picture picture;
  TerminalKeys keys;
  TerminalInput input(engine, hooks);
  FramePacer pacer;
  while (!input.quit() && g_stopSignal == 0) {
    picture.FitToTerminal();
    if (hooks.pollDevices) hooks.pollDevices();
    for (const TerminalEvent& event : ReadUntil(keys, pacer.due())) input.Handle(event, picture.columns(), picture.rows());
    input.BeginFrame();
    engine.RunFrame();
    picture.Present(hooks);
    pacer.Next();
  }
  RestoreTerminal();
  return 0;
}

}  // namespace tf
