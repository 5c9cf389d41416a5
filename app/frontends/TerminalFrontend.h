#pragma once
#include <functional>
#include <vector>

#include "app/frontends/TerminalCanvas.h"
#include "platform/render/Framebuffer.h"

namespace tf {

class GameSession;

// Plays the game in the terminal it was started from: the 3D view as half blocks sized to the
// terminal (and re-sized with it), the UI as text, arrows/WASD for moves, Tab/Shift-Tab and
// Enter for controls, mouse clicks where the terminal reports them, typing into the focused
// field, Escape or Ctrl-C to leave. The terminal is restored on every way out, signals included.
class TerminalFrontend {
 public:
  struct Hooks {
    // Draws the picture into a frame of columns × rows * 2 and returns the UI's texts for
    // that many cells.
    std::function<std::vector<TerminalCanvas::TextRun>(Framebuffer&, int columns, int rows)> draw;
    // Controls: focus moves, activation, a click at a cell, typed text, back.
    std::function<void(int step)> moveFocus;
    std::function<void()> activate;
    std::function<void(int column, int row, int columns, int rows, bool down)> pointer;
    std::function<void(const std::string&)> type;
    // While a text field has the focus every character is typing, WASD included.
    std::function<bool()> typing;
    std::function<void()> backspace;
  };

  // Returns the process exit code: 0 when the player left, 1 when the terminal could not be set up.
  static int Run(GameSession& game, const Hooks& hooks);
};

}  // namespace tf
