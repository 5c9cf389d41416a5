#pragma once
#include <cstdint>
#include <limits>
#include <vector>

namespace tf {

// What a frame is drawn into: 8-bit RGB pixels, row 0 at the top, and a depth per pixel for the
// 3D view (smaller is nearer). The front-ends present it; the screen reads it and encodes it.
struct Framebuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3
  std::vector<float> depth;       // width * height

  Framebuffer() = default;
  Framebuffer(int w, int h) { Resize(w, h); }

  void Resize(int w, int h) {
    width = w;
    height = h;
    rgb.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, 0);
    depth.assign(static_cast<size_t>(w) * static_cast<size_t>(h), std::numeric_limits<float>::infinity());
  }
  std::uint8_t* Pixel(int x, int y) { return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3]; }
  const std::uint8_t* Pixel(int x, int y) const {
    return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
  }
};

}  // namespace tf
