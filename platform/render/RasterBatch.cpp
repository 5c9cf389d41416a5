/*
 * Turns a frame's view-space triangles and splats into screen shapes, then fills them a band of
 * rows at a time. Begin must come first, as clipping and projection read its size and planes; the
 * Add calls follow, then Bin, which lists the items each band needs, then DrawBand for each band.
 * One item list spans both kinds of shape, so they are filled in the order they were added, within
 * a band too. FillAndDrop is the other way out: it fills everything into one target without bands.
 */
#include "platform/render/RasterBatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/render/EdgeSmoothing.h"

namespace tf {
namespace {

// Clamped first so the result fits a byte, then rounded to nearest: 0.5 becomes 127.5 and is
// stored as 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void RasterBatch::Begin(int width, int height, float verticalFovDegrees, float nearClip, float farClip) {
  width_ = width;
  height_ = height;
  // Pixels per unit at depth 1. For 1920 rows and 90 degrees it is 960, so a point as high as it
  // is deep lands on the top edge.
  focal_ = 0.5f * static_cast<float>(height) / std::tan(glm::radians(verticalFovDegrees) * 0.5f);
  nearClip_ = nearClip;
  farClip_ = farClip;
  top_ = bottom_ = Vector3(0.0f);
  triangles_.clear();
  splats_.clear();
  items_.clear();
}

void RasterBatch::SetBackground(Vector3 top, Vector3 bottom) {
  top_ = top;
  bottom_ = bottom;
}

// Needs a depth above zero, which the callers ensure by cutting or dropping at the near plane
// first. Screen y is flipped because row 0 is the top. The stored depth is 0 at the near plane and
// nears 1 far away; being linear in 1/z, it can be interpolated straight across the screen.
Vector3 RasterBatch::Project(Vector3 view) const {
  const float inv = 1.0f / view.z;
  return {0.5f * static_cast<float>(width_) + focal_ * view.x * inv, 0.5f * static_cast<float>(height_) - focal_ * view.y * inv,
          1.0f - nearClip_ * inv};
}

void RasterBatch::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Rgb color, float opacity) {
  if (opacity <= 0.0f) return;
  // Only a triangle wholly past the far plane is dropped; one that crosses it is kept whole.
  if (a.z > farClip_ && b.z > farClip_ && c.z > farClip_) return;
  const std::array<Vector3, 3> in{a, b, c};
  if (a.z >= nearClip_ && b.z >= nearClip_ && c.z >= nearClip_) {
    AddPolygon(in.data(), 3, color, opacity);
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
      // One end is in and the other out, so the divisor is never zero. With the plane at 1 and
      // depths 0 and 4, t is 0.25.
      const float t = (nearClip_ - p.z) / (q.z - p.z);
      Vector3 cut = p + (q - p) * t;
      // Rounding in the blend could leave the point slightly off the plane.
      cut.z = nearClip_;
      out[static_cast<size_t>(count++)] = cut;
    }
  }
  if (count >= 3) AddPolygon(out.data(), count, color, opacity);
}

// Splits a convex polygon into a fan around its first corner: a quad gives corners 0, 1, 2 and 0,
// 2, 3. A triangle whose Setup returns false leaves no item.
void RasterBatch::AddPolygon(const Vector3* polygon, int count, Rgb color, float opacity) {
  const Vector3 first = Project(polygon[0]);
  Vector3 previous = Project(polygon[1]);
  for (int i = 2; i < count; ++i) {
    const Vector3 next = Project(polygon[i]);
    ScreenTriangle triangle;
    if (triangle.Setup(first, previous, next, color, opacity, width_, height_)) {
      items_.push_back({false, static_cast<int>(triangles_.size())});
      triangles_.push_back(triangle);
    }
    previous = next;
  }
}

void RasterBatch::AddSplat(Vector3 center, float radius, Vector3 color, float alpha) {
  // Judged by the centre alone: a splat is kept or dropped whole, never cut.
  if (center.z < nearClip_ || center.z > farClip_ || alpha <= 0.0f) return;
  ScreenSplat splat;
  // The radius shrinks with depth but stops at half a pixel, so a distant splat does not vanish.
  if (splat.Setup(Project(center), std::max(0.5f, radius * focal_ / center.z), color, alpha, width_, height_)) {
    items_.push_back({true, static_cast<int>(splats_.size())});
    splats_.push_back(splat);
  }
}

void RasterBatch::Fill(const Item& item, const RasterTarget& target, int from, int to) const {
  if (item.splat) {
    splats_[static_cast<size_t>(item.index)].FillRows(target, from, to);
  } else {
    triangles_[static_cast<size_t>(item.index)].FillRows(target, from, to);
  }
}

int RasterBatch::RowBegin(const Item& item) const {
  return item.splat ? splats_[static_cast<size_t>(item.index)].rowBegin() : triangles_[static_cast<size_t>(item.index)].rowBegin();
}
int RasterBatch::RowEnd(const Item& item) const {
  return item.splat ? splats_[static_cast<size_t>(item.index)].rowEnd() : triangles_[static_cast<size_t>(item.index)].rowEnd();
}
int RasterBatch::ColumnBegin(const Item& item) const {
  return item.splat ? splats_[static_cast<size_t>(item.index)].columnBegin() : triangles_[static_cast<size_t>(item.index)].columnBegin();
}
int RasterBatch::ColumnEnd(const Item& item) const {
  return item.splat ? splats_[static_cast<size_t>(item.index)].columnEnd() : triangles_[static_cast<size_t>(item.index)].columnEnd();
}

void RasterBatch::Bin(int bandRows) {
  bandRows_ = std::max(1, bandRows);
  // Kept for DrawBand, which must draw exactly the extra rows the items were binned for.
  reach_ = smoothEdges_ ? EdgeSmoothing::kReach : 0;
  bands_.resize(static_cast<size_t>(bandCount()));
  // Cleared rather than remade, so the lists keep their storage from frame to frame.
  for (std::vector<int>& band : bands_) band.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    // With bands of 64 rows and a reach of 4, an item on rows [66, 70) goes to band 1 and also to
    // band 0, which draws down to row 68.
    const int begin = RowBegin(item), end = RowEnd(item);
    // A band also takes what touches the rows it draws for its neighbours' sake.
    for (int band = std::max(0, begin - reach_) / bandRows_; band < bandCount() && BandTop(band) - reach_ < end; ++band) {
      bands_[static_cast<size_t>(band)].push_back(static_cast<int>(i));
    }
  }
}

int RasterBatch::BandBottom(int band) const { return std::min(height_, (band + 1) * bandRows_); }

void RasterBatch::ClearRows(const RasterTarget& target, int from, int to) const {
  const size_t width = static_cast<size_t>(target.width);
  if (width == 0) return;
  const std::uint8_t* previous = nullptr;  // the last row cleared, and its colour
  std::uint8_t previousRgb[3] = {};
  for (int y = from; y < to; ++y) {
    // Taken at the row's middle and over the whole frame's height, so neighbouring bands agree on
    // the background.
    const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(target.height);
    const Vector3 c = top_ + (bottom_ - top_) * t;
    const std::uint8_t rgb[3] = {Byte(c.x), Byte(c.y), Byte(c.z)};
    std::uint8_t* row = target.Row(y);
    if (previous != nullptr && std::memcmp(rgb, previousRgb, 3) == 0) {
      // A slow blend repeats a colour for many rows: one copy of the row before.
      std::memcpy(row, previous, width * 3);
    } else {
      std::memcpy(row, rgb, 3);
      // Doubling copies fill the row in a handful of calls.
      for (size_t done = 1; done < width;) {
        // Never more than is already filled, so source and destination do not overlap: a width of
        // 10 grows 1, 2, 4, 8, 10.
        const size_t n = std::min(done, width - done);
        std::memcpy(row + done * 3, row, n * 3);
        done += n;
      }
      std::memcpy(previousRgb, rgb, 3);
    }
    previous = row;
    float* depth = target.DepthRow(y);
    std::fill(depth, depth + width, std::numeric_limits<float>::infinity());
  }
}

void RasterBatch::DrawBand(int band, Framebuffer& frame, BandScratch& scratch) const {
  const int top = BandTop(band), bottom = BandBottom(band);
  const int drawTop = std::max(0, top - reach_), drawBottom = std::min(height_, bottom + reach_);
  const size_t width = static_cast<size_t>(frame.width);
  scratch.depth.resize(static_cast<size_t>(drawBottom - drawTop) * width);
  // Without smoothing the colours go straight into the frame, and only the depths are scratch.
  if (reach_ == 0) {
    const RasterTarget target{frame.rgb.data(), scratch.depth.data(), frame.width, frame.height, top};
    ClearRows(target, top, bottom);
    for (const int item : bands_[static_cast<size_t>(band)]) Fill(items_[static_cast<size_t>(item)], target, top, bottom);
    return;
  }
  scratch.rgb.resize(static_cast<size_t>(drawBottom - drawTop) * width * 3);
  scratch.spans.assign(static_cast<size_t>(drawBottom - drawTop) * 2, 0);
  // Each span starts empty, as [width, 0), so the first item's columns replace it and an untouched
  // row stays empty.
  for (size_t row = 0; row < scratch.spans.size(); row += 2) scratch.spans[row] = frame.width;
  const RasterTarget target{scratch.rgb.data(), scratch.depth.data(), frame.width, frame.height, drawTop, drawTop};
  ClearRows(target, drawTop, drawBottom);
  for (const int index : bands_[static_cast<size_t>(band)]) {
    const Item& item = items_[static_cast<size_t>(index)];
    Fill(item, target, drawTop, drawBottom);
    // Cut to the rows held in the scratch. The columns are those of the whole item, so a span may
    // be wider than what was drawn on its row.
    const int begin = std::max(drawTop, RowBegin(item)), end = std::min(drawBottom, RowEnd(item));
    for (int y = begin; y < end; ++y) {
      int* span = &scratch.spans[static_cast<size_t>(y - drawTop) * 2];
      span[0] = std::min(span[0], ColumnBegin(item));
      span[1] = std::max(span[1], ColumnEnd(item));
    }
  }
  // The extra rows are only read here; their own bands write them to the frame.
  EdgeSmoothing::Smooth({scratch.rgb.data(), frame.width, drawTop, drawBottom, scratch.spans.data()}, frame.rgb.data(), top, bottom,
                        scratch.luma);
}

// The target is not cleared, and Begin's settings stay, so more can be added and filled over it.
// The band lists are left as they were, so Bin must run again before DrawBand.
void RasterBatch::FillAndDrop(const RasterTarget& target) {
  for (const Item& item : items_) Fill(item, target, 0, target.height);
  triangles_.clear();
  splats_.clear();
  items_.clear();
}

}  // namespace tf
