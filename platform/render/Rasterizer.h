#pragma once
#include "platform/base/Math.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/RasterBatch.h"
#include "platform/render/Rgb.h"

namespace tf {

// Draws into a whole Framebuffer one triangle or particle at a time, with the frame's own depth
// buffer: the same pixels as RasterBatch draws band by band, for code that draws a few things
// and looks at once. Projection and depth are RasterBatch's.
//
// The rasterizer keeps a reference to the frame: the frame must outlive it and keep its size.
class Rasterizer {
 public:
  Rasterizer(Framebuffer& frame, float verticalFovDegrees, float nearClip, float farClip);

  // Every row a blend from `top` (row 0) to `bottom` (last row); the depth buffer is emptied.
  void ClearVerticalGradient(Vector3 top, Vector3 bottom);
  // See RasterBatch::AddTriangle and AddSplat; drawn at once.
  void DrawTriangle(Vector3 a, Vector3 b, Vector3 c, Rgb color, float opacity = 1.0f);
  void DrawParticle(Vector3 center, float radius, Vector3 color, float alpha);
  Vector3 Project(Vector3 view) const { return batch_.Project(view); }

 private:
  RasterTarget Target() { return {frame_.rgb.data(), frame_.depth.data(), frame_.width, frame_.height, 0}; }

  Framebuffer& frame_;
  RasterBatch batch_;
};

}  // namespace tf
