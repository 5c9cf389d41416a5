#pragma once
#include <string>

#include "app/frontends/MovePulse.h"
#include "app/frontends/TerminalEvent.h"
#include "app/frontends/TerminalFrontend.h"

namespace tf {

class Engine;

// Turns what the terminal sent into the game's input, between frames:
// - every key press reaches the game (Input::QueueKey) by the names the window uses: a letter
//   is its capital ("G"), then "Up", "Down", "Left", "Right", "Return", "Tab", "Backspace",
//   "Space"; other characters by themselves;
// - arrows and WASD give one move each (a terminal reports presses, never releases);
// - Tab, Shift-Tab, Enter and Backspace work the controls; the mouse presses, drags and
//   releases them; other characters are typed into the focused field;
// - while a text field has the focus, keys are typing (WASD included) and none reaches the game;
// - Escape closes the open panel (Hooks::back) and asks to leave when nothing is open; Ctrl-C
//   always asks to leave.
class TerminalInput {
 public:
  TerminalInput(Engine& engine, const TerminalFrontend::Hooks& hooks);

  // `columns` × `rows` is the terminal's size, for the mouse's cells.
  void Handle(const TerminalEvent& event, int columns, int rows);
  // Once a frame, after the events and before the engine runs it: the axes of that frame.
  void BeginFrame();
  bool quit() const { return quit_; }

 private:
  bool Typing() const;
  void Control(TerminalEvent::Kind kind);
  void Text(const std::string& text);
  void Move(TerminalEvent::Kind arrow);
  void Key(const std::string& name);

  Engine& engine_;
  const TerminalFrontend::Hooks& hooks_;
  MovePulse pulse_;
  bool quit_ = false;
};

}  // namespace tf
