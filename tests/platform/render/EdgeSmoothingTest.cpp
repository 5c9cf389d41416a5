// The smoothing blends the stair steps of an outline and leaves everything else exact: a face's
// inside, the shared edge of two triangles of one face, and the background's slow blend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/render/RasterBatch.h"

namespace tf {
namespace {

constexpr int kWidth = 120, kHeight = 90;
constexpr Rgb kFace{230, 232, 240};

// A tilted square of one colour, as two triangles sharing a diagonal, over a dark blend.
Framebuffer Square(bool smoothEdges) {
  RasterBatch batch;
  batch.Begin(kWidth, kHeight, 60.0f, 0.1f, 100.0f);
  batch.SetBackground(Vector3(0.10f, 0.15f, 0.30f), Vector3(0.20f, 0.30f, 0.45f));
  batch.SetSmoothEdges(smoothEdges);
  const Vector3 a(-0.9f, -0.5f, 3.0f), b(0.6f, -0.8f, 3.0f), c(0.9f, 0.6f, 3.0f), d(-0.5f, 0.8f, 3.0f);
  batch.AddTriangle(a, b, c, kFace);
  batch.AddTriangle(a, c, d, kFace);
  batch.Bin();
  Framebuffer frame(kWidth, kHeight);
  BandScratch scratch;
  for (int band = 0; band < batch.bandCount(); ++band) batch.DrawBand(band, frame, scratch);
  return frame;
}

bool IsFace(const Framebuffer& frame, int x, int y) {
  const std::uint8_t* p = frame.Pixel(x, y);
  return p[0] == kFace.r && p[1] == kFace.g && p[2] == kFace.b;
}

TEST(EdgeSmoothingTest, AnOutlineIsBlendedWhileTheFaceAndItsInnerSeamStayExact) {
  const Framebuffer sharp = Square(false), smooth = Square(true);
  int inside = 0, blended = 0, faceChanged = 0, backgroundChanged = 0;
  for (int y = 1; y + 1 < kHeight; ++y) {
    for (int x = 1; x + 1 < kWidth; ++x) {
      int faceNeighbours = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) faceNeighbours += IsFace(sharp, x + dx, y + dy) ? 1 : 0;
      }
      const bool changed = std::memcmp(sharp.Pixel(x, y), smooth.Pixel(x, y), 3) != 0;
      if (faceNeighbours == 9) {
        ++inside;  // the diagonal where the two triangles meet runs through these
        faceChanged += changed ? 1 : 0;
      } else if (faceNeighbours == 0) {
        backgroundChanged += changed ? 1 : 0;
      } else {
        blended += changed ? 1 : 0;
      }
    }
  }
  EXPECT_GT(inside, 1000);
  EXPECT_EQ(faceChanged, 0);
  EXPECT_EQ(backgroundChanged, 0);
  EXPECT_GT(blended, 40) << "the square's slanted outline is smoothed";
}

TEST(EdgeSmoothingTest, ABlendedPixelLiesBetweenTheColoursOnEitherSide) {
  const Framebuffer sharp = Square(false), smooth = Square(true);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      for (int k = 0; k < 3; ++k) {
        int lo = 255, hi = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = std::clamp(x + dx, 0, kWidth - 1), ny = std::clamp(y + dy, 0, kHeight - 1);
            lo = std::min(lo, static_cast<int>(sharp.Pixel(nx, ny)[k]));
            hi = std::max(hi, static_cast<int>(sharp.Pixel(nx, ny)[k]));
          }
        }
        const int v = smooth.Pixel(x, y)[k];
        ASSERT_TRUE(v >= lo && v <= hi) << x << "," << y << " channel " << k;
      }
    }
  }
}

}  // namespace
}  // namespace tf
