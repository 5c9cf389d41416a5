/*
 * Setup turns a projected splat into a clipped pixel rectangle and a colour already multiplied by
 * alpha; FillRows then blends the part inside the asked rows. FillRows changes no members, so one
 * splat can serve several bands.
 */
#include "platform/render/ScreenSplat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tf {

bool ScreenSplat::Setup(Vector3 at, float radius, Vector3 color, float alpha, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // A pixel is covered when its centre lies between the edges: 2.3 to 4.6 gives ceil(1.8) = 2 up
  // to ceil(4.1) = 5, so columns 2, 3 and 4. Clamping first keeps far-out values within int range.
  auto pixelEdge = [](float v, float limit) { return static_cast<int>(std::ceil(std::clamp(v, 0.0f, limit) - 0.5f)); };
  x0_ = std::max(0, pixelEdge(at.x - radius, w));
  x1_ = pixelEdge(at.x + radius, w);
  y0_ = std::max(0, pixelEdge(at.y - radius, h));
  y1_ = pixelEdge(at.y + radius, h);
  depth_ = at.z;
  alpha_ = std::min(alpha, 1.0f);
  add_ = color * 255.0f * alpha_;
  return x0_ < x1_ && y0_ < y1_;
}

void ScreenSplat::FillRows(const RasterTarget& target, int from, int to) const {
  const int first = std::max(from, y0_), last = std::min(to, y1_);
  for (int y = first; y < last; ++y) {
    const float* depth = target.DepthRow(y);
    std::uint8_t* row = target.Row(y);
    for (int x = x0_; x < x1_; ++x) {
      // Written as a negation so that a NaN depth is skipped too; equal depth also leaves the
      // pixel alone.
      if (!(depth_ < depth[x])) continue;
      std::uint8_t* px = row + static_cast<size_t>(x) * 3;
      px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(px[0] * (1.0f - alpha_) + add_.x, 0.0f, 255.0f)));
      px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(px[1] * (1.0f - alpha_) + add_.y, 0.0f, 255.0f)));
      px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(px[2] * (1.0f - alpha_) + add_.z, 0.0f, 255.0f)));
    }
  }
}

}  // namespace tf
