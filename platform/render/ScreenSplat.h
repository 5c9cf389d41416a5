#pragma once
#include "platform/base/Math.h"
#include "platform/render/RasterTarget.h"

namespace tf {

// A particle on the screen: a square of pixels blended over what is there, tested against the
// depth buffer but leaving it unchanged, filled a range of rows at a time.
class ScreenSplat {
 public:
  // `at` is the projected centre (pixels and depth), `radius` in pixels; false when nothing of
  // it lies inside a frame of width x height.
  bool Setup(Vector3 at, float radius, Vector3 color, float alpha, int width, int height);
  void FillRows(const RasterTarget& target, int from, int to) const;

  int rowBegin() const { return y0_; }
  int rowEnd() const { return y1_; }
  int columnBegin() const { return x0_; }
  int columnEnd() const { return x1_; }

 private:
  float depth_ = 0.0f;
  float alpha_ = 0.0f;
  Vector3 add_{};  // the colour's share of each channel, 0..255
  int x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
};

}  // namespace tf
