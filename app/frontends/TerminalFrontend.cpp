#include "app/frontends/TerminalFrontend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/frontends/FramePacer.h"
#include "app/frontends/TerminalInput.h"
#include "app/frontends/TerminalKeys.h"
#include "app/frontends/TerminalSignals.h"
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

constexpr int kLeaveWaitMilliseconds = 500;

// A terminal that stopped taking output (its reader gone: a closed pipe with SIGPIPE ignored,
// a hung-up tty) ends the game as the signal it would have sent. A stop signal abandons the
// frame being written, so a terminal that takes no more output cannot hold the game.
void WriteAll(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, size);
    if (written < 0 && errno == EINTR && TerminalSignals::StopSignal() == 0) continue;
    if (written <= 0) {
      if (written < 0 && (errno == EPIPE || errno == EIO)) TerminalSignals::Stop(errno == EPIPE ? SIGPIPE : SIGHUP);
      return;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
}

// A still picture writes nothing, so the frame asks: a pipe with no reader reports an error, a
// hung-up terminal a hang-up.
void WatchOutput() {
  pollfd out{STDOUT_FILENO, POLLOUT, 0};
  if (::poll(&out, 1, 0) <= 0) return;
  if (out.revents & POLLHUP) {
    TerminalSignals::Stop(SIGHUP);
  } else if (out.revents & POLLERR) {
    TerminalSignals::Stop(SIGPIPE);
  }
}

// Writes while the terminal takes it within `milliseconds`; a stalled one gets what fits.
void WriteWithin(const char* data, size_t size, int milliseconds) {
  const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
  if (flags >= 0) ::fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, size);
    if (written > 0) {
      data += written;
      size -= static_cast<size_t>(written);
      continue;
    }
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    if (written == 0 || (errno != EAGAIN && errno != EINTR) || ::poll(&out, 1, milliseconds) <= 0) break;
  }
  // The descriptor's flags are shared with the shell that waits for the game.
  if (flags >= 0) ::fcntl(STDOUT_FILENO, F_SETFL, flags);
}

// Async-signal-safe (write, poll, fcntl, tcsetattr, tcflush), so the handlers call it too; it
// never waits long on a terminal that takes no output. Keys still unread go, not to the shell.
// errno is kept for the code a signal broke into.
void RestoreTerminal() {
  if (!g_rawMode.exchange(false)) return;
  const int savedErrno = errno;
  WriteWithin(kLeave, sizeof kLeave - 1, kLeaveWaitMilliseconds);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
  ::tcflush(STDIN_FILENO, TCIFLUSH);
  errno = savedErrno;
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
    // The handlers are in place before the terminal changes, so no signal finds it raw without them.
    signals_.emplace(RestoreTerminal);
    g_rawMode = true;
    if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0) {
      g_rawMode = false;
      return false;
    }
    std::atexit(RestoreTerminal);
    WriteAll(kEnter, sizeof kEnter - 1);
    return true;
  }
  ~RawTerminal() { RestoreTerminal(); }

 private:
  std::optional<TerminalSignals> signals_;
};

// The half-block picture at the terminal's size, re-sent where it changed.
class Picture {
 public:
  // After a SIGWINCH (and at the start): the terminal's size, the screen cleared.
  void FitToTerminal() {
    if (!TerminalSignals::TakeResized()) return;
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
  if (!terminal.Enter()) return kNoRawMode;
  Picture picture;
  TerminalKeys keys;
  TerminalInput input(engine, hooks);
  FramePacer pacer;
  while (!input.quit() && TerminalSignals::StopSignal() == 0) {
    picture.FitToTerminal();
    if (hooks.pollDevices) hooks.pollDevices();
    for (const TerminalEvent& event : ReadUntil(keys, pacer.due())) input.Handle(event, picture.columns(), picture.rows());
    input.BeginFrame();
    engine.RunFrame();
    picture.Present(hooks);
    WatchOutput();
    pacer.Next();
  }
  RestoreTerminal();
  const int stop = TerminalSignals::StopSignal();
  return stop == 0 ? 0 : 128 + stop;
}

}  // namespace tf
