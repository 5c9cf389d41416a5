#include "platform/render/ScreenTriangle.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tf {

// False for a horizontal edge, which the rows' own range already bounds.
bool ScreenTriangle::MakeEdge(Vector3 a, Vector3 b, Vector3 other, Edge& edge) {
  if (a.y == b.y) return false;
  if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
  edge.x0 = a.x;
  edge.y0 = a.y;
  edge.slope = (b.x - a.x) / (b.y - a.y);
  const float side = (b.x - a.x) * (other.y - a.y) - (b.y - a.y) * (other.x - a.x);
  edge.left = side < 0.0f;
  return true;
}

bool ScreenTriangle::Setup(Vector3 p0, Vector3 p1, Vector3 p2, Rgb color, float opacity, int width, int height) {
  const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  if (!(std::abs(area) > 1e-12f)) return false;  // degenerate, or NaN from a broken transform

  origin_ = p0;
  ddx_ = ((p1.z - p0.z) * (p2.y - p0.y) - (p2.z - p0.z) * (p1.y - p0.y)) / area;
  ddy_ = ((p1.x - p0.x) * (p2.z - p0.z) - (p2.x - p0.x) * (p1.z - p0.z)) / area;

  edgeCount_ = 0;
  if (MakeEdge(p0, p1, p2, edges_[static_cast<size_t>(edgeCount_)])) ++edgeCount_;
  if (MakeEdge(p1, p2, p0, edges_[static_cast<size_t>(edgeCount_)])) ++edgeCount_;
  if (MakeEdge(p2, p0, p1, edges_[static_cast<size_t>(edgeCount_)])) ++edgeCount_;

  const float minY = std::min({p0.y, p1.y, p2.y});
  const float maxY = std::max({p0.y, p1.y, p2.y});
  const float h = static_cast<float>(height);
  // Clamped before the cast: a vertex just past the near plane projects very far out.
  rowBegin_ = static_cast<int>(std::ceil(std::clamp(minY, 0.0f, h) - 0.5f));
  rowEnd_ = static_cast<int>(std::ceil(std::clamp(maxY, 0.0f, h) - 0.5f));
  color_ = color;
  opacity_ = opacity;
  const float maxX = std::max({p0.x, p1.x, p2.x});
  const float minX = std::min({p0.x, p1.x, p2.x});
  return rowBegin_ < rowEnd_ && maxX > 0.0f && minX < static_cast<float>(width);
}

void ScreenTriangle::FillRows(const RasterTarget& target, int from, int to) const {
  const float width = static_cast<float>(target.width);
  const std::uint8_t rgb[3] = {color_.r, color_.g, color_.b};
  const int first = std::max(from, rowBegin_), last = std::min(to, rowEnd_);
  for (int y = first; y < last; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    float xl = 0.0f, xr = width;
    for (int e = 0; e < edgeCount_; ++e) {
      const Edge& edge = edges_[static_cast<size_t>(e)];
      const float x = edge.XAt(yc);
      if (edge.left) {
        xl = std::max(xl, x);
      } else {
        xr = std::min(xr, x);
      }
    }
    const int begin = std::max(0, static_cast<int>(std::ceil(std::min(xl, width) - 0.5f)));
    const int end = static_cast<int>(std::ceil(std::max(xr, 0.0f) - 0.5f));
    if (begin >= end) continue;

    float d = origin_.z + ddx_ * (static_cast<float>(begin) + 0.5f - origin_.x) + ddy_ * (yc - origin_.y);
    float* depth = target.DepthRow(y);
    std::uint8_t* pixel = target.Row(y);
    if (opacity_ >= 1.0f) {
      for (int x = begin; x < end; ++x, d += ddx_) {
        if (d < depth[x] && d >= 0.0f) {
          depth[x] = d;
          std::memcpy(pixel + static_cast<size_t>(x) * 3, rgb, 3);
        }
      }
      continue;
    }
    for (int x = begin; x < end; ++x, d += ddx_) {
      if (!(d < depth[x] && d >= 0.0f)) continue;
      std::uint8_t* px = pixel + static_cast<size_t>(x) * 3;
      for (int k = 0; k < 3; ++k) {
        px[k] = static_cast<std::uint8_t>(std::lround(static_cast<float>(px[k]) * (1.0f - opacity_) + static_cast<float>(rgb[k]) * opacity_));
      }
    }
  }
}

}  // namespace tf
