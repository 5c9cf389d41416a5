#include "app/frontends/TerminalFrontend.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "app/GameSession.h"
#include "app/frontends/MovePulse.h"
#include "app/frontends/TerminalKeys.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace tf {
namespace {

// Alternate screen, hidden cursor, mouse clicks reported in SGR form.
constexpr const char kEnter[] = "\x1b[?1049h\x1b[?25l\x1b[?1000h\x1b[?1006h\x1b[2J";
constexpr const char kLeave[] = "\x1b[0m\x1b[?1006l\x1b[?1000l\x1b[?25h\x1b[?1049l";
constexpr auto kFrame = std::chrono::microseconds(16667);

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

bool TerminalSize(int& columns, int& rows) {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return false;
  columns = size.ws_col;
  rows = size.ws_row;
  return true;
}

std::string ReadAvailable(std::chrono::microseconds wait) {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  const int timeout = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count());
  if (::poll(&in, 1, timeout < 0 ? 0 : timeout) <= 0) return {};
  char buffer[512];
  const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
  return got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
}

}  // namespace

int TerminalFrontend::Run(GameSession& game, const Hooks& hooks) {
  RawTerminal terminal;
  if (!terminal.Enter()) return 1;
  Engine& engine = game.engine();
  TerminalCanvas canvas;
  TerminalKeys keys;
  MovePulse pulse;
  Framebuffer view;
  int columns = 80, rows = 24;

  bool quit = false;
  auto next = std::chrono::steady_clock::now();
  while (!quit && g_stopSignal == 0) {
    if (g_resized.exchange(false)) {
      if (!TerminalSize(columns, rows)) columns = 80, rows = 24;
      canvas.Resize(columns, rows);
      view.Resize(columns, rows * 2);
      WriteAll("\x1b[2J", 4);
    }
    // Input until this frame is due; a lone Escape counts once nothing followed it.
    std::vector<TerminalEvent> events;
    for (std::string bytes; !(bytes = ReadAvailable(std::chrono::duration_cast<std::chrono::microseconds>(
                                  next - std::chrono::steady_clock::now()))).empty();) {
      for (TerminalEvent& event : keys.Feed(bytes)) events.push_back(std::move(event));
    }
    for (TerminalEvent& event : keys.Flush()) events.push_back(std::move(event));
    for (const TerminalEvent& event : events) {
      using Kind = TerminalEvent::Kind;
      switch (event.kind) {
        case Kind::Interrupt:
        case Kind::Escape: quit = true; break;
        case Kind::Left: pulse.Press(-1.0f, 0.0f); break;
        case Kind::Right: pulse.Press(1.0f, 0.0f); break;
        case Kind::Up: pulse.Press(0.0f, 1.0f); break;
        case Kind::Down: pulse.Press(0.0f, -1.0f); break;
        case Kind::Tab: if (hooks.moveFocus) hooks.moveFocus(1); break;
        case Kind::BackTab: if (hooks.moveFocus) hooks.moveFocus(-1); break;
        case Kind::Enter: if (hooks.activate) hooks.activate(); break;
        case Kind::Backspace: if (hooks.backspace) hooks.backspace(); break;
        case Kind::MouseMove: break;
        case Kind::MouseDown:
        case Kind::MouseUp:
          if (hooks.pointer) hooks.pointer(event.column, event.row, columns, rows, event.kind == Kind::MouseDown);
          break;
        case Kind::Text:
          // WASD move the cube unless a field takes the typing; every other character is typed.
          if (hooks.typing && hooks.typing()) {
            if (hooks.type) hooks.type(event.text);
          } else if (event.text == "a" || event.text == "A") pulse.Press(-1.0f, 0.0f);
          else if (event.text == "d" || event.text == "D") pulse.Press(1.0f, 0.0f);
          else if (event.text == "w" || event.text == "W") pulse.Press(0.0f, 1.0f);
          else if (event.text == "s" || event.text == "S") pulse.Press(0.0f, -1.0f);
          else if (hooks.type) hooks.type(event.text);
          break;
      }
    }
    pulse.Apply(engine.input());
    engine.RunFrame();
    const std::vector<TerminalCanvas::TextRun> texts =
        hooks.draw ? hooks.draw(view, columns, rows) : std::vector<TerminalCanvas::TextRun>{};
    const std::string out = canvas.Update(view, texts);
    WriteAll(out.data(), out.size());
    next += kFrame;
    const auto now = std::chrono::steady_clock::now();
    if (next < now - kFrame * 4) next = now;  // after a stall, do not race to catch up
  }
  RestoreTerminal();
  return 0;
}

}  // namespace tf
