#pragma once
#include <cstdint>

namespace tf {

// Where screen triangles and splats are filled: pixels and a depth buffer that may each hold
// only a band of the frame's rows (row y's depths start at depth + (y - depthTop) * width, its
// pixels at rgb + (y - rgbTop) * width * 3), so a band stays in the core's cache while it is
// drawn.
struct RasterTarget {
  std::uint8_t* rgb = nullptr;
  float* depth = nullptr;
  int width = 0;
  int height = 0;
  int depthTop = 0;  // the frame row of the depth buffer's first row
  int rgbTop = 0;    // the frame row of the pixels' first row

  std::uint8_t* Row(int y) const { return rgb + static_cast<long>(y - rgbTop) * width * 3; }
  float* DepthRow(int y) const { return depth + static_cast<long>(y - depthTop) * width; }
};

}  // namespace tf
