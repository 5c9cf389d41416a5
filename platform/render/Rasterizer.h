#pragma once
#include "platform/base/Math.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/Rgb.h"

namespace tf {

// Fills a Framebuffer with flat triangles and round-ish particles given in view space (x right,
// y up, z along the view, units), projected with a vertical field of view onto square pixels.
// The depth buffer holds 1 - near/z: 0 on the near plane, rising towards 1 far away (smaller is
// nearer), which is linear across the screen so it interpolates exactly. Pixel centres are at
// +0.5; a pixel belongs to a triangle when its centre lies inside, with left and top edges
// inclusive and right and bottom exclusive, so neighbours sharing an edge never overlap.
//
// The rasterizer keeps a reference to the frame: the frame must outlive it and keep its size.
class Rasterizer {
 public:
  Rasterizer(Framebuffer& frame, float verticalFovDegrees, float nearClip, float farClip);

  // Every row a blend from `top` (row 0) to `bottom` (last row); the depth buffer is emptied.
  void ClearVerticalGradient(Vector3 top, Vector3 bottom);

  // A triangle in view space. Parts before the near plane are cut away; a triangle wholly
  // beyond the far plane is skipped. Either winding is drawn. Below an `opacity` of 1 it is
  // blended over what is there and leaves the depth buffer as it was.
  void DrawTriangle(Vector3 a, Vector3 b, Vector3 c, Rgb color, float opacity = 1.0f);

  // A square splat of `radius` units at a view-space centre, blended over what is there with
  // `alpha` (0..1), tested against the depth buffer but leaving it unchanged.
  void DrawParticle(Vector3 center, float radius, Vector3 color, float alpha);

  // Screen position (pixels) and depth value of a view-space point with z > 0.
  Vector3 Project(Vector3 view) const;

 private:
  void DrawClipped(const Vector3* polygon, int count, Rgb color, float opacity);
  void FillScreenTriangle(Vector3 p0, Vector3 p1, Vector3 p2, Rgb color, float opacity);

  Framebuffer& frame_;
  float focal_;  // pixels per unit at z = 1
  float nearClip_;
  float farClip_;
  float halfWidth_;
  float halfHeight_;
};

}  // namespace tf
