#include "platform/render/ScreenTriangle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tf {
namespace {

// std::ceil for -1 < t < 2^31, as a truncation and a compare: the library call costs more than
// the rest of a row's set-up on machines without a rounding instruction. A NaN gives 0.
inline int CeilOfClamped(float t) {
  const int whole = static_cast<int>(t);
  return whole + (t > static_cast<float>(whole) ? 1 : 0);
}

}  // namespace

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
  const float w = static_cast<float>(width);
  columnBegin_ = static_cast<int>(std::floor(std::clamp(minX, 0.0f, w)));
  columnEnd_ = static_cast<int>(std::ceil(std::clamp(maxX, 0.0f, w)));
  return rowBegin_ < rowEnd_ && maxX > 0.0f && minX < static_cast<float>(width);
}

// Depths d = rowDepth + ddx * x, the same operations four at a time as one at a time, so the
// picture does not depend on which path drew a pixel.
void ScreenTriangle::FillOpaqueSpan(float* depth, std::uint8_t* pixel, int begin, int end, float rowDepth) const {
  const std::uint8_t rgb[3] = {color_.r, color_.g, color_.b};
  int x = begin;
#if defined(__SSE2__)
  std::uint8_t four[12];
  for (int k = 0; k < 4; ++k) std::memcpy(four + 3 * k, rgb, 3);
  const __m128 step = _mm_set1_ps(ddx_), start = _mm_set1_ps(rowDepth), zero = _mm_setzero_ps();
  for (; x + 4 <= end; x += 4) {
    const __m128 d = _mm_add_ps(start, _mm_mul_ps(step, _mm_cvtepi32_ps(_mm_setr_epi32(x, x + 1, x + 2, x + 3))));
    const __m128 old = _mm_loadu_ps(depth + x);
    const __m128 nearer = _mm_and_ps(_mm_cmplt_ps(d, old), _mm_cmpge_ps(d, zero));
    const int lanes = _mm_movemask_ps(nearer);
    if (lanes == 0) continue;
    _mm_storeu_ps(depth + x, _mm_or_ps(_mm_and_ps(nearer, d), _mm_andnot_ps(nearer, old)));
    std::uint8_t* px = pixel + static_cast<size_t>(x) * 3;
    if (lanes == 0xF) {
      std::memcpy(px, four, 12);
      continue;
    }
    for (int k = 0; k < 4; ++k) {
      if ((lanes >> k) & 1) std::memcpy(px + 3 * k, rgb, 3);
    }
  }
#endif
  for (; x < end; ++x) {
    const float d = rowDepth + ddx_ * static_cast<float>(x);
    if (d < depth[x] && d >= 0.0f) {
      depth[x] = d;
      std::memcpy(pixel + static_cast<size_t>(x) * 3, rgb, 3);
    }
  }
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
    const int begin = std::max(0, CeilOfClamped(std::min(xl, width) - 0.5f));
    const int end = CeilOfClamped(std::max(xr, 0.0f) - 0.5f);
    if (begin >= end) continue;

    // Each pixel's depth from the plane itself, not summed along the row: no chain of additions
    // holds the loop back, and no rounding piles up across a wide span.
    const float rowDepth = origin_.z + ddy_ * (yc - origin_.y) + ddx_ * (0.5f - origin_.x);
    float* depth = target.DepthRow(y);
    std::uint8_t* pixel = target.Row(y);
    if (opacity_ >= 1.0f) {
      FillOpaqueSpan(depth, pixel, begin, end, rowDepth);
      continue;
    }
    for (int x = begin; x < end; ++x) {
      const float d = rowDepth + ddx_ * static_cast<float>(x);
      if (!(d < depth[x] && d >= 0.0f)) continue;
      std::uint8_t* px = pixel + static_cast<size_t>(x) * 3;
      for (int k = 0; k < 3; ++k) {
        px[k] = static_cast<std::uint8_t>(std::lround(static_cast<float>(px[k]) * (1.0f - opacity_) + static_cast<float>(rgb[k]) * opacity_));
      }
    }
  }
}

}  // namespace tf
