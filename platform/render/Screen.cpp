/*
 * Keeps one frame and paints it either in DrawStep or, with drawOnRead_ set, at the first read
 * that follows. Readers go through frame(), which paints a stale frame and makes sure its pixels
 * exist. A requested size waits in pending_ until DrawStep, while SetSize acts at once. The static
 * size, request and capture calls go to the screen in Services::Current().
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "platform/data/DataPaths.h"
#include "platform/render/Png.h"
#include "platform/services/Services.h"

namespace tf {

// The frame's pixels are made when something is first drawn or read: a headless run that never
// looks at the screen never pays for them.
Screen::Screen(int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) {}

void Screen::MakeFrame() {
  if (frame_.width != width_ || frame_.height != height_ || frame_.rgb.empty()) frame_.Resize(width_, height_);
}

bool Screen::Available() { return Services::Current().screen != nullptr; }

int Screen::Width() {
  const Screen* screen = Services::Current().screen;
  return screen ? screen->width() : 0;
}

int Screen::Height() {
  const Screen* screen = Services::Current().screen;
  return screen ? screen->height() : 0;
}

void Screen::RequestResolution(int width, int height, bool fullScreen) {
  if (Screen* screen = Services::Current().screen) screen->SetResolution(width, height, fullScreen);
}

bool Screen::CaptureScreenshot(const std::filesystem::path& path) {
  Screen* screen = Services::Current().screen;
  return screen && screen->Capture(path);
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  // A second request before the next DrawStep replaces the first, and negative sizes become 0.
  pending_ = Request{std::max(0, width), std::max(0, height), fullScreen};
}

void Screen::SetSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  frame_ = Framebuffer();  // the old frame goes; the new one is made when needed
}

void Screen::DrawStep() {
  if (pending_) {
    const Request request = *pending_;
    // Emptied before the observer runs, so a request made inside the observer is kept for the next
    // DrawStep instead of being wiped.
    pending_.reset();
    SetSize(request.width, request.height);
    fullScreen_ = request.fullScreen;
    if (observer_) observer_(request.width, request.height, request.fullScreen);
  }
  if (drawOnRead_) {
    stale_ = true;
  } else {
    Paint();
  }
}

void Screen::Paint() {
  // Cleared before the painter runs, so a painter that calls frame() does not start painting again
  // without end.
  stale_ = false;
  MakeFrame();
  if (painter_) painter_(frame_);
}

const Framebuffer& Screen::frame() {
  if (stale_) Paint();
  // Needed when nothing was stale: before the first draw, or after SetSize dropped the old pixels.
  MakeFrame();
  return frame_;
}

Framebuffer Screen::ReadFrame() { return frame(); }

void Screen::ReadPixels(int x, int y, int w, int h, Framebuffer& into, int destX, int destY) {
  const Framebuffer& source = frame();
  // Clip the rectangle to the source, then to the destination.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, source.width), y1 = std::min(y + h, source.height);
  // Whatever was cut off the source's left or top moves the destination by as much: x = -5 with
  // destX = 2 gives x0 = 0 and dx = 7.
  int dx = destX + (x0 - x), dy = destY + (y0 - y);
  // A negative destination skips source columns instead: x0 = 10 with dx = -3 becomes x0 = 13 with
  // dx = 0.
  if (dx < 0) { x0 -= dx; dx = 0; }
  if (dy < 0) { y0 -= dy; dy = 0; }
  x1 = std::min(x1, x0 + (into.width - dx));
  y1 = std::min(y1, y0 + (into.height - dy));
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0; row < y1; ++row)
    std::memcpy(into.Pixel(dx, dy + row - y0), source.Pixel(x0, row), static_cast<size_t>(x1 - x0) * 3);
}

bool Screen::Capture(const std::filesystem::path& path) { return Png::Write(frame(), path); }

std::filesystem::path Screen::TemporaryCachePath() {
  std::filesystem::path folder = DataPaths::CacheFolder();
  std::error_code ignored;  // an unwritable folder shows when the file write fails
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

}  // namespace tf
