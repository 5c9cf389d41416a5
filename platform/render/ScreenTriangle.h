#pragma once
#include <array>
#include <cstdint>

#include "platform/base/Math.h"
#include "platform/render/RasterTarget.h"
#include "platform/render/Rgb.h"

namespace tf {

// A flat triangle in screen space (x, y in pixels, z the depth value), set up once and then
// filled a range of rows at a time: the same pixels come out whether it is filled whole or band
// by band. A pixel belongs to it when its centre lies inside, with left and top edges inclusive
// and right and bottom exclusive, so neighbours sharing an edge never overlap.
class ScreenTriangle {
 public:
  // False when nothing of it can show: degenerate, NaN, or wholly outside a frame of
  // width x height.
  bool Setup(Vector3 p0, Vector3 p1, Vector3 p2, Rgb color, float opacity, int width, int height);

  // Rows [from, to) of it, blended below an opacity of 1, depth-tested against the target.
  void FillRows(const RasterTarget& target, int from, int to) const;

  int rowBegin() const { return rowBegin_; }
  int rowEnd() const { return rowEnd_; }
  // No pixel of it lies outside columns [columnBegin, columnEnd).
  int columnBegin() const { return columnBegin_; }
  int columnEnd() const { return columnEnd_; }

 private:
  // One side as a line x(y). Endpoints are ordered top to bottom (then left to right) before
  // the slope is taken, so two triangles sharing the edge compute the very same x for every
  // row and no crack or double pixel opens between them.
  struct Edge {
    float x0 = 0, y0 = 0, slope = 0;
    bool left = false;  // the triangle lies to the right of it
    float XAt(float y) const { return x0 + (y - y0) * slope; }
  };
  static bool MakeEdge(Vector3 a, Vector3 b, Vector3 other, Edge& edge);
  void FillOpaqueSpan(float* depth, std::uint8_t* pixel, int begin, int end, float rowDepth) const;

  std::array<Edge, 3> edges_{};
  int edgeCount_ = 0;
  Vector3 origin_{};  // depth is a plane: d = origin.z + ddx (x - origin.x) + ddy (y - origin.y)
  float ddx_ = 0.0f;
  float ddy_ = 0.0f;
  int rowBegin_ = 0;
  int rowEnd_ = 0;
  int columnBegin_ = 0;
  int columnEnd_ = 0;
  Rgb color_{};
  float opacity_ = 1.0f;
};

}  // namespace tf
