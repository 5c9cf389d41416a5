#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "app/frontends/PointerPhase.h"
#include "platform/render/Framebuffer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tf {

class Engine;

// Plays the game in an SDL2 window: portrait (540×960 unless a size was remembered),
// resizable, the frame scaled to fit with letterboxing. What the player does reaches the game
// through WindowInput; a resolution the game asks for becomes the frame's size. Losing focus
// pauses the game and its sounds; regaining it resumes only what the focus loss paused.
class WindowFrontend {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::filesystem::path placeFile{};  // where the window's size and place are kept between runs
    int maxFrames = 0;                // stop after this many frames (smoke tests); 0: until closed
    std::string title = "Tilefall";
  };
  struct Hooks {
    // The frame to present, width × height: 3D view, then UI. It must stay valid until the
    // next call.
    std::function<const Framebuffer&(int width, int height)> drawFrame;
    // The pointer at a pixel of the width × height frame.
    std::function<void(int x, int y, int width, int height, PointerPhase phase)> pointer;
    std::function<void(const std::string&)> type;
    std::function<void()> backspace;
    std::function<void(int step)> moveFocus;
    std::function<void()> activate;
    std::function<bool()> typing;            // a text field has the focus
    std::function<bool()> modal;             // an ad or a card is up: the cube does not move
    std::function<void()> back;              // Escape: the open panel closes, else back a screen
    std::function<void(bool paused)> pause;  // focus lost / regained
  };

  WindowFrontend() = default;
  // Keeps the window's place for the next run and closes it.
  ~WindowFrontend();
  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;

  // False when no window opens here, with the one line that says why in refusal(): no display
  // (SDL found only its offscreen or dummy driver, and nobody asked for that), or SDL refused.
  bool Open(const Options& options);
  const std::string& refusal() const { return refusal_; }

  // Plays frames until the player closes the window or Options::maxFrames have run.
  void Run(Engine& engine, const Hooks& hooks);

  // A resolution the game asked for: the frame takes this size (the window letterboxes it),
  // and the window goes full screen on the desktop or back.
  void SetFrameSize(int width, int height, bool fullScreen);
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }

 private:
  bool StartVideo();
  bool CreateWindow();
  bool Refuse(const std::string& why);
  void Present(const Hooks& hooks);
  void Close();

  Options options_;
  bool videoUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // at the frame's size; made again when that changes
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  std::string refusal_;
};

}  // namespace tf
