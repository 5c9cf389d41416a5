#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/Framebuffer.h"

namespace tf {

class GameSession;

// Plays the game in an SDL2 window: portrait (540×960 unless a size was remembered),
// resizable, the frame scaled to fit with letterboxing. Arrows and WASD drive the axes while
// held, a drag or a swipe gives one move in its direction, clicks and taps press controls,
// typing fills the focused field, Escape goes back. Losing focus pauses the game and its
// sounds; regaining it resumes only what the focus loss paused.
class WindowFrontend {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::filesystem::path placeFile;  // where the window's size and place are kept between runs
    int maxFrames = 0;                // stop after this many frames (smoke tests); 0: until closed
    std::string title = "Tilefall";
  };
  struct Hooks {
    // The frame to present, width × height: 3D view, then UI. It must stay valid until the
    // next call.
    std::function<const Framebuffer&(int width, int height)> drawFrame;
    // A press or release at a pixel of the width × height frame.
    std::function<void(int x, int y, int width, int height, bool down)> pointer;
    std::function<void(const std::string&)> type;
    std::function<void()> backspace;
    std::function<void(int step)> moveFocus;
    std::function<void()> activate;
    std::function<bool()> typing;     // a text field has the focus
    std::function<void()> back;       // Escape
    std::function<void(bool paused)> pause;  // focus lost / regained
  };

  // Returns 0 when the player closed the window, 1 when no window could be opened (one line
  // on stderr says why).
  static int Run(GameSession& game, const Options& options, const Hooks& hooks);
};

}  // namespace tf
