#pragma once
#include <cstdint>

namespace tf {

// Where screen triangles and splats are filled: the frame's pixels, and a depth buffer that
// may hold only a band of rows (row y's depths start at depth + (y - depthTop) * width), so a
// band's depth stays in the core's cache while it is drawn.
struct RasterTarget {
  std::uint8_t* rgb = nullptr;  // the whole frame, width * height * 3
  float* depth = nullptr;
  int width = 0;
  int height = 0;
  int depthTop = 0;  // the frame row of the depth buffer's first row

  std::uint8_t* Row(int y) const { return rgb + static_cast<long>(y) * width * 3; }
  float* DepthRow(int y) const { return depth + static_cast<long>(y - depthTop) * width; }
};

}  // namespace tf
