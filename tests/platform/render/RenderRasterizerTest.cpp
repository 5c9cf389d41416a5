// The rasterizer on small frames: coverage without cracks, depth, near-plane cuts, the
// background blend and blended particles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/Rasterizer.h"

namespace tf {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

Rgb At(const Framebuffer& frame, int x, int y) {
  const std::uint8_t* p = frame.Pixel(x, y);
  return {p[0], p[1], p[2]};
}

// 64x64 at 90 degrees: a view point (x, y, z) lands on pixel (32 + 32x/z, 32 - 32y/z).
class RasterizerTest : public ::testing::Test {
 protected:
  RasterizerTest() { raster.ClearVerticalGradient(Vector3(0.0f), Vector3(0.0f)); }
  void Square(float z, float half, Rgb color) {
    raster.DrawTriangle({-half, -half, z}, {half, -half, z}, {half, half, z}, color);
    raster.DrawTriangle({-half, -half, z}, {half, half, z}, {-half, half, z}, color);
  }
  Framebuffer frame{64, 64};
  Rasterizer raster{frame, 90.0f, 0.1f, 100.0f};
};

TEST_F(RasterizerTest, AFanOfThinTrianglesLeavesNoCrackAndNothingOutside) {
  // Thirteen slivers in both windings around a centre off the pixel grid: edges at odd angles
  // shared by two triangles must not let the background through.
  const Vector3 centre{0.013f, -0.021f, 2.0f};
  const int slices = 13;
  for (int i = 0; i < slices; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / slices, a1 = 6.2831853f * static_cast<float>(i + 1) / slices;
    const Vector3 p{centre.x + 1.5f * std::cos(a0), centre.y + 1.5f * std::sin(a0), 2.0f};
    const Vector3 q{centre.x + 1.5f * std::cos(a1), centre.y + 1.5f * std::sin(a1), 2.0f};
    if (i % 2) {
      raster.DrawTriangle(centre, p, q, kRed);
    } else {
      raster.DrawTriangle(q, p, centre, kRed);
    }
  }
  const float cx = 32.0f + 16.0f * centre.x, cy = 32.0f - 16.0f * centre.y;  // radius 1.5 is 24 px
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float r = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      if (r < 22.0f) {
        EXPECT_EQ(At(frame, x, y), kRed) << x << "," << y;
      } else if (r > 24.5f) {
        EXPECT_EQ(At(frame, x, y), Rgb{}) << x << "," << y;
      }
    }
  }
}

TEST_F(RasterizerTest, TheNearerFaceWinsInEitherDrawingOrder) {
  Square(2.0f, 0.5f, kRed);
  Square(4.0f, 2.0f, kBlue);
  EXPECT_EQ(At(frame, 32, 32), kRed);
  EXPECT_EQ(At(frame, 18, 18), kBlue);  // only the far square reaches the corner

  raster.ClearVerticalGradient(Vector3(0.0f), Vector3(0.0f));
  Square(4.0f, 2.0f, kBlue);
  Square(2.0f, 0.5f, kRed);
  EXPECT_EQ(At(frame, 32, 32), kRed);
  EXPECT_LT(frame.depth[32 * 64 + 32], frame.depth[18 * 64 + 18]);
}

TEST_F(RasterizerTest, GroundReachingBehindTheEyeIsCutAtTheNearPlane) {
  // A floor one unit below the eye, running from behind it far ahead: the picture is floor
  // below the horizon and background above; unclipped, the corners behind the eye would
  // flip through the projection and paint the sky.
  raster.DrawTriangle({-50, -1, -10}, {50, -1, -10}, {50, -1, 50}, kRed);
  raster.DrawTriangle({-50, -1, -10}, {50, -1, 50}, {-50, -1, 50}, kRed);
  for (int x = 0; x < 64; x += 7) {
    EXPECT_EQ(At(frame, x, 63), kRed) << x;
    EXPECT_EQ(At(frame, x, 40), kRed) << x;
    EXPECT_EQ(At(frame, x, 30), Rgb{}) << x;
    EXPECT_EQ(At(frame, x, 0), Rgb{}) << x;
  }
}

TEST_F(RasterizerTest, NothingBehindTheEyeOrBeyondTheFarPlaneIsDrawn) {
  Square(-2.0f, 1.0f, kRed);
  Square(150.0f, 100.0f, kRed);
  for (size_t i = 0; i < frame.rgb.size(); ++i) ASSERT_EQ(frame.rgb[i], 0) << i;
}

TEST_F(RasterizerTest, BackgroundBlendsFromTopToBottomAndEmptiesTheDepth) {
  Square(2.0f, 0.5f, kRed);
  raster.ClearVerticalGradient({1, 0, 0}, {0, 0, 1});
  EXPECT_GE(At(frame, 10, 0).r, 250);
  EXPECT_GE(At(frame, 10, 63).b, 250);
  for (int y = 1; y < 64; ++y) {
    EXPECT_LE(At(frame, 0, y).r, At(frame, 0, y - 1).r);
    EXPECT_EQ(At(frame, 0, y), At(frame, 63, y));
  }
  for (float d : frame.depth) ASSERT_EQ(d, std::numeric_limits<float>::infinity());
}

TEST_F(RasterizerTest, ParticlesBlendOverWhatIsThereAndHideBehindNearerFaces) {
  raster.DrawParticle({0, 0, 2}, 0.1f, Vector3(1.0f), 0.5f);
  EXPECT_EQ(At(frame, 32, 32), (Rgb{128, 128, 128}));
  EXPECT_EQ(frame.depth[32 * 64 + 32], std::numeric_limits<float>::infinity());  // depth untouched

  Square(1.0f, 0.2f, kBlue);
  raster.DrawParticle({0, 0, 2}, 0.1f, Vector3(1.0f), 1.0f);
  EXPECT_EQ(At(frame, 32, 32), kBlue);
}

}  // namespace
}  // namespace tf
