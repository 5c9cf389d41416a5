// Rects of the UI draw list blended into a frame, fitted to its size.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/ui/UiRasterizer.h"

namespace tf {
namespace {

using Rgb = std::array<int, 3>;
Rgb At(const Framebuffer& frame, int x, int y) {
  const std::uint8_t* p = frame.Pixel(x, y);
  return {p[0], p[1], p[2]};
}
// The bytes lie as r, g, b, r, g, b, so i % 3 picks the channel: byte 5 takes colour[2]. Values
// must be 0 to 255, since the cast would wrap others.
void Fill(Framebuffer& frame, Rgb colour) {
  for (size_t i = 0; i < frame.rgb.size(); ++i) frame.rgb[i] = static_cast<std::uint8_t>(colour[i % 3]);
}
UiDrawList OneRect(UiRect rect, Color color, float radius = 0.0f) {
  UiDrawList list;
  list.commands.push_back({.rect = rect, .color = color, .cornerRadius = radius});
  return list;
}

// Texts are not drawn here, so no font is needed.
UiRasterizer NoFonts() { return UiRasterizer(nullptr, nullptr); }

TEST(UiRasterizerTest, RectsBlendByAlphaAndCoverTheirEdgesByFraction) {
  UiRasterizer rasterizer = NoFonts();
  Framebuffer frame(108, 192);  // a tenth of the reference screen
  Fill(frame, {0, 0, 200});
  // Half white over (0, 0, 200) is 127.5, 127.5, 227.5, which the checks expect as 128, 128, 228.
  // The height of 305 puts the bottom edge in the middle of a pixel row.
  rasterizer.Draw(OneRect({100, 100, 500, 305}, {1, 1, 1, 0.5f}), frame);
  // Reference (100, 100)-(600, 405) is pixels (10, 10)-(60, 40.5).
  EXPECT_EQ(At(frame, 30, 20), (Rgb{128, 128, 228}));
  EXPECT_EQ(At(frame, 10, 10), (Rgb{128, 128, 228})) << "the first row and column are inside";
  EXPECT_EQ(At(frame, 9, 20), (Rgb{0, 0, 200}));
  EXPECT_EQ(At(frame, 60, 20), (Rgb{0, 0, 200})) << "the right edge is exclusive";
  // Row 40 reaches from 40 to 41 and the rect ends at 40.5, so the alpha is 0.5 * 0.5 = 0.25: red
  // 63.75 gives 64, and blue 200 + 0.25 * 55 = 213.75 gives 214.
  EXPECT_EQ(At(frame, 30, 40), (Rgb{64, 64, 214})) << "a half-covered row gets half the alpha";
  EXPECT_EQ(At(frame, 30, 41), (Rgb{0, 0, 200}));

  Fill(frame, {0, 0, 0});
  rasterizer.Draw(OneRect({0, 0, 1080, 1920}, {0, 1, 0, 1}), frame);
  // The four corner pixels show that a full-screen rect reaches the frame's edges without a
  // blended border.
  for (int y : {0, 191})
    for (int x : {0, 107}) EXPECT_EQ(At(frame, x, y), (Rgb{0, 255, 0})) << "an opaque rect replaces the frame";
}

TEST(UiRasterizerTest, RoundedCornersLeaveTheCornerAndSmoothTheArc) {
  UiRasterizer rasterizer = NoFonts();
  Framebuffer frame(540, 960);
  rasterizer.Draw(OneRect({200, 200, 400, 400}, {1, 1, 1, 1}, 80), frame);  // at half scale
  // Pixels (100, 100)-(300, 300), radius 40.
  EXPECT_EQ(At(frame, 100, 100), (Rgb{0, 0, 0})) << "the very corner stays clear";
  // The pixel's centre (108.5, 108.5) is 31.5 * 1.414 = 44.5 from the arc's centre, past the
  // radius of 40; that of (114, 114) is 36.1 away, within it.
  EXPECT_EQ(At(frame, 108, 108), (Rgb{0, 0, 0})) << "outside the arc";
  EXPECT_EQ(At(frame, 114, 114), (Rgb{255, 255, 255})) << "inside the arc";
  EXPECT_EQ(At(frame, 140, 100), (Rgb{255, 255, 255})) << "the straight edge is untouched";
  EXPECT_EQ(At(frame, 100, 140), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(frame, 200, 200), (Rgb{255, 255, 255}));
  // Row 259 is the last one before the lower right arc begins at 260, so the right edge is still
  // straight here.
  EXPECT_EQ(At(frame, 299, 299 - 40), (Rgb{255, 255, 255}));
  // On the arc (centre (140, 140), radius 40), the diagonal pixel is partly covered.
  int partial = 0;
  // Walks from the rect's corner to the arc's centre. The arc crosses near d = 111, whose pixel
  // centre is about 40.3 away.
  for (int d = 100; d < 140; ++d) {
    const int v = At(frame, d, d)[0];
    if (v > 0 && v < 255) ++partial;
  }
  EXPECT_GE(partial, 1) << "the arc is anti-aliased";
  EXPECT_EQ(At(frame, 299, 299), (Rgb{0, 0, 0})) << "every corner is rounded";
}

TEST(UiRasterizerTest, TheReferenceScreenIsLetterboxedIntoAnotherShape) {
  UiRasterizer rasterizer = NoFonts();
  Framebuffer frame(1080, 1080);  // scale 0.5625, bars 236.25 px wide left and right
  rasterizer.Draw(OneRect({0, 0, 1080, 1920}, {1, 0, 0, 1}), frame);
  EXPECT_EQ(At(frame, 235, 500), (Rgb{0, 0, 0})) << "the left bar is left to the 3D view";
  // The rect starts at 236.25, so pixel 236 is covered by 0.75: 0.75 * 255 = 191.25. On the right
  // it ends at 236.25 + 607.5 = 843.75, which covers pixel 843 by the same share.
  EXPECT_EQ(At(frame, 236, 500)[0], 191) << "three quarters of the edge pixel";
  EXPECT_EQ(At(frame, 237, 500), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(frame, 843, 500)[0], 191);
  EXPECT_EQ(At(frame, 844, 500), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(frame, 540, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(frame, 540, 1079), (Rgb{255, 0, 0}));

  // Rects partly or wholly off the frame are clipped, not written past it.
  UiDrawList offFrame = OneRect({-500, -500, 700, 700}, {1, 1, 1, 1});
  // At this scale the rect runs from (742.5, 1012.5) to (1248.75, 1518.75), over the right and
  // bottom edges of the frame, with rounded corners beyond them.
  offFrame.commands.push_back({.rect = {900, 1800, 900, 900}, .color = {1, 1, 1, 1}, .cornerRadius = 50});
  offFrame.commands.push_back({.rect = {5000, 5000, 10, 10}, .color = {1, 1, 1, 1}});
  // Nothing is compared after the two draws of this list: they have only to return.
  rasterizer.Draw(offFrame, frame);
  Framebuffer empty;
  rasterizer.Draw(offFrame, empty);
}

}  // namespace
}  // namespace tf
