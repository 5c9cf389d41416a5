#pragma once
#include <cstddef>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/BandScratch.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/RasterTarget.h"
#include "platform/render/Rgb.h"
#include "platform/render/ScreenSplat.h"
#include "platform/render/ScreenTriangle.h"

namespace tf {

// One frame of the 3D view as screen triangles and splats, drawn band by band: a band of
// kBandRows rows is cleared to the background, and every item that touches it is filled in the
// order it was added, with a depth buffer of the band's rows only, so the band's colour and
// depth stay in the core's cache; then its edges are smoothed (EdgeSmoothing) into the frame,
// for which the band also draws the few rows above and below it that the smoothing looks at.
// Bands share nothing, so they may be drawn on several threads at once and the frame comes out
// the same bytes however they are shared out.
//
// Items come in view space (x right, y up, z along the view, units), projected with a
// vertical field of view onto square pixels; depth is 1 - near/z: 0 on the near plane, rising
// towards 1 far away (smaller is nearer), linear across the screen.
class RasterBatch {
 public:
  static constexpr int kBandRows = 32;

  // An empty frame of width x height with this projection, on a black background.
  void Begin(int width, int height, float verticalFovDegrees, float nearClip, float farClip);
  // Every row a blend from `top` (row 0) to `bottom` (last row).
  void SetBackground(Vector3 top, Vector3 bottom);
  // Edges are smoothed unless this is turned off (before Bin).
  void SetSmoothEdges(bool on) { smoothEdges_ = on; }

  // Parts before the near plane are cut away; a triangle wholly beyond the far plane is
  // skipped. Either winding is drawn. Below an `opacity` of 1 it is blended over what is there
  // and leaves the depth buffer as it was.
  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Rgb color, float opacity = 1.0f);
  // A square splat of `radius` units at a view-space centre, blended with `alpha` (0..1),
  // tested against the depth buffer but leaving it unchanged.
  void AddSplat(Vector3 center, float radius, Vector3 color, float alpha);

  // Screen position (pixels) and depth value of a view-space point with z > 0.
  Vector3 Project(Vector3 view) const;

  // Sorts the items into the bands of `bandRows` rows they touch; after the last Add, before
  // DrawBand. (A band as tall as the frame draws it the old way, for comparison.)
  void Bin(int bandRows = kBandRows);
  int bandCount() const { return (height_ + bandRows_ - 1) / bandRows_; }
  int BandTop(int band) const { return band * bandRows_; }
  int BandBottom(int band) const;
  // Band `band` of `frame` (of the Begin size): background, then its items, then its edges
  // smoothed. `scratch` is the caller's, one per thread.
  void DrawBand(int band, Framebuffer& frame, BandScratch& scratch) const;

  // Without bands: every item so far over the whole target, in order, nothing cleared; then
  // the items are dropped (the projection stays). For drawing one item at a time.
  void FillAndDrop(const RasterTarget& target);
  // Rows [from, to) of the target set to the background, and their depths emptied.
  void ClearRows(const RasterTarget& target, int from, int to) const;

 private:
  struct Item {
    bool splat = false;
    int index = 0;  // into triangles_ or splats_
  };
  void AddPolygon(const Vector3* polygon, int count, Rgb color, float opacity);
  void Fill(const Item& item, const RasterTarget& target, int from, int to) const;
  int RowBegin(const Item& item) const;
  int RowEnd(const Item& item) const;
  int ColumnBegin(const Item& item) const;
  int ColumnEnd(const Item& item) const;

  int width_ = 0;
  int height_ = 0;
  int bandRows_ = kBandRows;
  int reach_ = 0;  // rows drawn beyond a band's own on each side, for the smoothing
  bool smoothEdges_ = true;
  float focal_ = 1.0f;  // pixels per unit at z = 1
  float nearClip_ = 0.1f;
  float farClip_ = 100.0f;
  Vector3 top_{};
  Vector3 bottom_{};
  std::vector<ScreenTriangle> triangles_;
  std::vector<ScreenSplat> splats_;
  std::vector<Item> items_;
  std::vector<std::vector<int>> bands_;  // item indices per band, in order added
};

}  // namespace tf
