#pragma once
#include <set>

#include <SDL.h>

#include "app/frontends/MovePulse.h"
#include "app/frontends/WindowFrontend.h"

namespace tf {

class Engine;

// Turns the window's SDL events into the game's input, between frames:
// - every key press reaches the game (Input::QueueKey) by SDL's key name, so a letter key is
//   its capital letter ("G") and the arrows are "Up", "Down", "Left", "Right";
// - arrows and WASD drive the axes while held, and a press counts for the next frame even when
//   the key was let go before it; a drag or a swipe gives one move in its direction;
// - the mouse (or a finger) presses, drags and releases the UI's controls; Tab, Shift-Tab, Enter,
//   Backspace and Escape work them; typed text fills the focused field;
// - while a text field has the focus, keys are typing: none reaches the game or the axes;
// - focus loss pauses, SDL_QUIT asks to close, and a removed sound device is passed on;
// - the game is told what the player drives it with: the keys on a desktop (touch on a phone)
//   from the start, touch once a finger touches the screen, the keys again at a direction key.
class WindowInput {
 public:
  WindowInput(Engine& engine, const WindowFrontend::Hooks& hooks);

  // The frame's size, for the pointer's pixels (SDL gives them in the frame's logical size).
  void SetFrameSize(int width, int height);
  void Handle(const SDL_Event& event);
  // Once a frame, after the events and before the engine runs it: the axes of that frame.
  void BeginFrame();

  bool quit() const { return quit_; }
  bool paused() const { return paused_; }

 private:
  bool Typing() const;
  void KeyDown(const SDL_KeyboardEvent& key);
  void ControlKey(const SDL_Keysym& key);
  void FocusChanged(Uint8 windowEvent);
  void PointerDown(const SDL_MouseButtonEvent& button);
  void PointerMove(const SDL_MouseMotionEvent& motion);
  void PointerUp(const SDL_MouseButtonEvent& button);
  void Pointer(int x, int y, PointerPhase phase);

  Engine& engine_;
  const WindowFrontend::Hooks& hooks_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  std::set<SDL_Scancode> held_;     // direction keys down now
  std::set<SDL_Scancode> pressed_;  // direction keys pressed since the last frame, held or not
  MovePulse swipe_;
  bool pointerDown_ = false;
  int downX_ = 0;
  int downY_ = 0;
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace tf
