#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/frontends/PointerPhase.h"
#include "app/frontends/TerminalCanvas.h"
#include "platform/render/Framebuffer.h"

namespace tf {

class Engine;

// Plays the game in the terminal it was started from: the 3D view as half blocks sized to the
// terminal (and re-sized with it), the UI as text, what the player does through TerminalInput,
// Escape (once nothing is open) or Ctrl-C to leave. The terminal is restored on every way out, signals included.
// The terminal's size is the player's: the game's resolution requests size only the pictures
// it captures, never the terminal.
class TerminalFrontend {
 public:
  struct Hooks {
    // Draws the picture into a frame of columns × rows * 2 and returns the UI's texts for
    // that many cells.
    std::function<std::vector<TerminalCanvas::TextRun>(Framebuffer&, int columns, int rows)> draw;
    // Controls: focus moves, activation, the pointer at a cell, typed text.
    std::function<void(int step)> moveFocus;
    std::function<void()> activate;
    std::function<void(int column, int row, int columns, int rows, PointerPhase phase)> pointer;
    std::function<void(const std::string&)> type;
    // While a text field has the focus every character is typing, WASD included.
    std::function<bool()> typing;
    // While an ad or a card is up the moves go nowhere; other keys still reach the game.
    std::function<bool()> modal;
    std::function<void()> backspace;
    // Escape: closes what is open (the topmost panel's close control); false when nothing was
    // open, and the game ends. An ad without such a control keeps the game on.
    std::function<bool()> back;
    // Once a frame, before its input: the devices' own events (a sound device that went away).
    std::function<void()> pollDevices;
  };

  static constexpr int kNoRawMode = 1;

  // Returns the process exit code: 0 when the player left, kNoRawMode when the terminal could
  // not be set up, 128 + the signal when SIGTERM, SIGHUP or SIGINT ended the game (TerminalSignals
  // says how every other signal ends it).
  static int Run(Engine& engine, const Hooks& hooks);
};

}  // namespace tf
