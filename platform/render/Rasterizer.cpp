#include "platform/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace tf {
namespace {

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// One side of a screen triangle as a line x(y). Endpoints are ordered top to bottom (then left
// to right) before the slope is taken, so two triangles sharing the edge compute the very same
// x for every row and no crack or double pixel opens between them.
struct Edge {
  float x0 = 0, y0 = 0, slope = 0;
  bool left = false;  // the triangle lies to the right of it

  float XAt(float y) const { return x0 + (y - y0) * slope; }
};

// False for a horizontal edge, which the rows' own range already bounds.
bool MakeEdge(Vector3 a, Vector3 b, Vector3 other, Edge& edge) {
  if (a.y == b.y) return false;
  if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
  edge.x0 = a.x;
  edge.y0 = a.y;
  edge.slope = (b.x - a.x) / (b.y - a.y);
  const float side = (b.x - a.x) * (other.y - a.y) - (b.y - a.y) * (other.x - a.x);
  edge.left = side < 0.0f;
  return true;
}

}  // namespace

Rasterizer::Rasterizer(Framebuffer& frame, float verticalFovDegrees, float nearClip, float farClip)
    : frame_(frame),
      focal_(0.5f * static_cast<float>(frame.height) / std::tan(glm::radians(verticalFovDegrees) * 0.5f)),
      nearClip_(nearClip),
      farClip_(farClip),
      halfWidth_(0.5f * static_cast<float>(frame.width)),
      halfHeight_(0.5f * static_cast<float>(frame.height)) {}

void Rasterizer::ClearVerticalGradient(Vector3 top, Vector3 bottom) {
  const size_t width = static_cast<size_t>(frame_.width);
  for (int y = 0; y < frame_.height; ++y) {
    const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(frame_.height);
    const Vector3 c = top + (bottom - top) * t;
    const std::uint8_t rgb[3] = {Byte(c.x), Byte(c.y), Byte(c.z)};
    std::uint8_t* row = frame_.Pixel(0, y);
    if (width == 0) continue;
    std::memcpy(row, rgb, 3);
    // Doubling copies fill the row in a handful of calls.
    for (size_t done = 1; done < width;) {
      const size_t n = std::min(done, width - done);
      std::memcpy(row + done * 3, row, n * 3);
      done += n;
    }
  }
  std::fill(frame_.depth.begin(), frame_.depth.end(), std::numeric_limits<float>::infinity());
}

Vector3 Rasterizer::Project(Vector3 view) const {
  const float inv = 1.0f / view.z;
  return {halfWidth_ + focal_ * view.x * inv, halfHeight_ - focal_ * view.y * inv, 1.0f - nearClip_ * inv};
}

void Rasterizer::DrawTriangle(Vector3 a, Vector3 b, Vector3 c, Rgb color, float opacity) {
  if (opacity <= 0.0f) return;
  if (a.z > farClip_ && b.z > farClip_ && c.z > farClip_) return;
  const std::array<Vector3, 3> in{a, b, c};
  if (a.z >= nearClip_ && b.z >= nearClip_ && c.z >= nearClip_) {
    DrawClipped(in.data(), 3, color, opacity);
    return;
  }
  // Cut at the near plane: a triangle becomes nothing, a triangle or a quad.
  std::array<Vector3, 4> out{};
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const Vector3& p = in[static_cast<size_t>(i)];
    const Vector3& q = in[static_cast<size_t>((i + 1) % 3)];
    const bool pIn = p.z >= nearClip_, qIn = q.z >= nearClip_;
    if (pIn) out[static_cast<size_t>(count++)] = p;
    if (pIn != qIn) {
      const float t = (nearClip_ - p.z) / (q.z - p.z);
      Vector3 cut = p + (q - p) * t;
      cut.z = nearClip_;
      out[static_cast<size_t>(count++)] = cut;
    }
  }
  if (count >= 3) DrawClipped(out.data(), count, color, opacity);
}

void Rasterizer::DrawClipped(const Vector3* polygon, int count, Rgb color, float opacity) {
  const Vector3 first = Project(polygon[0]);
  Vector3 previous = Project(polygon[1]);
  for (int i = 2; i < count; ++i) {
    const Vector3 next = Project(polygon[i]);
    FillScreenTriangle(first, previous, next, color, opacity);
    previous = next;
  }
}

void Rasterizer::FillScreenTriangle(Vector3 p0, Vector3 p1, Vector3 p2, Rgb color, float opacity) {
  const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  if (!(std::abs(area) > 1e-12f)) return;  // degenerate, or NaN from a broken transform

  // Depth is a plane over the screen: d = p0.z + ddx (x - p0.x) + ddy (y - p0.y).
  const float ddx = ((p1.z - p0.z) * (p2.y - p0.y) - (p2.z - p0.z) * (p1.y - p0.y)) / area;
  const float ddy = ((p1.x - p0.x) * (p2.z - p0.z) - (p2.x - p0.x) * (p1.z - p0.z)) / area;

  std::array<Edge, 3> edges{};
  int edgeCount = 0;
  if (MakeEdge(p0, p1, p2, edges[static_cast<size_t>(edgeCount)])) ++edgeCount;
  if (MakeEdge(p1, p2, p0, edges[static_cast<size_t>(edgeCount)])) ++edgeCount;
  if (MakeEdge(p2, p0, p1, edges[static_cast<size_t>(edgeCount)])) ++edgeCount;

  const float minY = std::min({p0.y, p1.y, p2.y});
  const float maxY = std::max({p0.y, p1.y, p2.y});
  const float height = static_cast<float>(frame_.height);
  const float width = static_cast<float>(frame_.width);
  // Clamped before the cast: a vertex just past the near plane projects very far out.
  const int rowBegin = static_cast<int>(std::ceil(std::clamp(minY, 0.0f, height) - 0.5f));
  const int rowEnd = static_cast<int>(std::ceil(std::clamp(maxY, 0.0f, height) - 0.5f));
  const std::uint8_t rgb[3] = {color.r, color.g, color.b};

  for (int y = rowBegin; y < rowEnd; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    float xl = 0.0f, xr = width;
    for (int e = 0; e < edgeCount; ++e) {
      const Edge& edge = edges[static_cast<size_t>(e)];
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

    const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(frame_.width);
    float d = p0.z + ddx * (static_cast<float>(begin) + 0.5f - p0.x) + ddy * (yc - p0.y);
    float* depth = frame_.depth.data() + rowStart;
    std::uint8_t* pixel = frame_.rgb.data() + rowStart * 3;
    if (opacity >= 1.0f) {
      for (int x = begin; x < end; ++x, d += ddx) {
        if (d < depth[x] && d >= 0.0f) {
          depth[x] = d;
          std::memcpy(pixel + static_cast<size_t>(x) * 3, rgb, 3);
        }
      }
      continue;
    }
    for (int x = begin; x < end; ++x, d += ddx) {
      if (!(d < depth[x] && d >= 0.0f)) continue;
      std::uint8_t* px = pixel + static_cast<size_t>(x) * 3;
      for (int k = 0; k < 3; ++k)
        px[k] = static_cast<std::uint8_t>(std::lround(static_cast<float>(px[k]) * (1.0f - opacity) + static_cast<float>(rgb[k]) * opacity));
    }
  }
}

void Rasterizer::DrawParticle(Vector3 center, float radius, Vector3 color, float alpha) {
  if (center.z < nearClip_ || center.z > farClip_ || alpha <= 0.0f) return;
  const Vector3 p = Project(center);
  const float r = std::max(0.5f, radius * focal_ / center.z);
  const float width = static_cast<float>(frame_.width), height = static_cast<float>(frame_.height);
  auto pixelEdge = [](float v, float limit) { return static_cast<int>(std::ceil(std::clamp(v, 0.0f, limit) - 0.5f)); };
  const int x0 = std::max(0, pixelEdge(p.x - r, width));
  const int x1 = pixelEdge(p.x + r, width);
  const int y0 = std::max(0, pixelEdge(p.y - r, height));
  const int y1 = pixelEdge(p.y + r, height);
  const float a = std::min(alpha, 1.0f);
  const Vector3 add = color * 255.0f * a;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(frame_.width) + static_cast<size_t>(x);
      if (!(p.z < frame_.depth[i])) continue;
      std::uint8_t* px = &frame_.rgb[i * 3];
      px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(px[0] * (1.0f - a) + add.x, 0.0f, 255.0f)));
      px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(px[1] * (1.0f - a) + add.y, 0.0f, 255.0f)));
      px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(px[2] * (1.0f - a) + add.z, 0.0f, 255.0f)));
    }
  }
}

}  // namespace tf
