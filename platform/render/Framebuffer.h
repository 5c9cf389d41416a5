#pragma once
#include <cstdint>
#include <limits>
#include <vector>

namespace tf {

// What a frame is drawn into: 8-bit RGB pixels, row 0 at the top. The front-ends present it; the
// screen reads it and encodes it. A depth per pixel (smaller is nearer) is there only for code
// that draws into the whole frame at once (Rasterizer), which makes it: the banded renderer keeps
// the depths of one band at a time, so a screen never pays for a whole frame of them.
struct Framebuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3
  std::vector<float> depth;       // width * height when made, else empty

  Framebuffer() = default;
  Framebuffer(int w, int h) { Resize(w, h); }

  void Resize(int w, int h) {
    width = w;
    height = h;
    rgb.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, 0);
    depth.clear();
  }
  // The whole frame's depths, emptied (infinitely far).
  void MakeDepth() {
    depth.assign(static_cast<size_t>(width) * static_cast<size_t>(height), std::numeric_limits<float>::infinity());
  }
  std::uint8_t* Pixel(int x, int y) { return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3]; }
  const std::uint8_t* Pixel(int x, int y) const {
    return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
  }
};

}  // namespace tf
