#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/render/Framebuffer.h"

namespace tf {

// The device's screen as the game sees it: its size, resolution requests, the last drawn frame
// and captures of it. The app owns one, gives it a painter (3D view, then UI) and calls DrawStep
// from the engine's draw step (frame step 8), so routines waiting for the end of the frame read
// what was drawn in their frame.
//
// Sizes are in pixels. A resolution request takes effect at the next DrawStep, so code that
// asks and then reads width() in the same Update still sees the old size.
class Screen {
 public:
  Screen(int width, int height);

  // The running game's screen, for game code. Available() is false when the run draws
  // nothing; the others then do nothing and give 0 or false.
  static bool Available();
  static int Width();
  static int Height();
  static void RequestResolution(int width, int height, bool fullScreen);
  static bool CaptureScreenshot(const std::filesystem::path& path);

  int width() const { return width_; }
  int height() const { return height_; }
  bool fullScreen() const { return fullScreen_; }

  // A request for a new size; a front-end with a real window is told through the observer.
  void SetResolution(int width, int height, bool fullScreen);
  // Called, at the DrawStep that applies a request, with the new size.
  void SetResolutionObserver(std::function<void(int width, int height, bool fullScreen)> observer) {
    observer_ = std::move(observer);
  }
  // The front-end's own change of size (a resized window): at once, dropping the old frame.
  void SetSize(int width, int height);

  // What draws a frame. The painter gets the frame at the screen's size and fills all of it.
  void SetPainter(std::function<void(Framebuffer&)> painter) { painter_ = std::move(painter); }
  // When set (headless), DrawStep only marks the frame stale and the painter runs when the
  // frame is next read, so runs that never look at the screen never draw.
  void SetDrawOnRead(bool onRead) { drawOnRead_ = onRead; }

  // Frame step 8: applies a pending resolution, then draws (or marks the frame stale).
  void DrawStep();

  // The last drawn frame; it lives until the next DrawStep or size change. Black before the
  // first draw.
  const Framebuffer& frame();
  // A copy of the whole frame: 24-bit RGB, row 0 at the top.
  Framebuffer ReadFrame();
  // Copies the frame's rectangle (x, y, w, h), clipped to the screen, into `into` at
  // (destX, destY), clipped to `into`.
  void ReadPixels(int x, int y, int w, int h, Framebuffer& into, int destX, int destY);
  // Writes the frame as PNG to path; false when the file cannot be written.
  bool Capture(const std::filesystem::path& path);

  // The application's temporary cache folder (DataPaths::CacheFolder), created if missing.
  static std::filesystem::path TemporaryCachePath();

 private:
  void Paint();
  void MakeFrame();

  int width_ = 0;
  int height_ = 0;
  Framebuffer frame_;
  std::function<void(Framebuffer&)> painter_;
  std::function<void(int, int, bool)> observer_;
  struct Request {
    int width, height;
    bool fullScreen;
  };
  std::optional<Request> pending_;
  bool fullScreen_ = false;
  bool drawOnRead_ = false;
  bool stale_ = false;
};

}  // namespace tf
