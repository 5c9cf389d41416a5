// PNG files of frames, checked with libpng's own reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data/DataPaths.h"
#include "platform/render/Png.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Every channel differs from its neighbours, so a swapped channel, a shifted row or a lost
// last column shows.
Framebuffer Noise(int width, int height) {
  Framebuffer frame(width, height);
  std::uint32_t state = 12345;
  for (auto& byte : frame.rgb) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  return frame;
}

TEST(PngTest, EncodedFramesDecodeToTheSamePixelsAtOddSizes) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{37, 23}, std::pair{3, 200}}) {
    const Framebuffer frame = Noise(w, h);
    const auto decoded = Png::Decode(Png::Encode(frame));
    ASSERT_TRUE(decoded) << w << "x" << h;
    EXPECT_EQ(decoded->width, w);
    EXPECT_EQ(decoded->height, h);
    EXPECT_EQ(decoded->rgb, frame.rgb) << w << "x" << h;
  }
}

TEST(PngTest, AFullPhoneFrameIsEightBitRgbWithoutAlpha) {
  const auto info = Png::ReadInfo(Png::Encode(Noise(1080, 1920)));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 1080);
  EXPECT_EQ(info->height, 1920);
  EXPECT_FALSE(info->hasAlpha);
  EXPECT_TRUE(info->color);
  EXPECT_EQ(info->bitDepth, 8);
}

TEST(PngTest, WriteReplacesTheFileAndFailsWhereItCannotWrite) {
  const fs::path folder = DataPaths::MakeTempFolder("tf_png_");
  const fs::path path = folder / "shot.png";
  ASSERT_TRUE(Png::Write(Noise(4, 4), path));
  ASSERT_TRUE(Png::Write(Noise(2, 3), path));
  const auto read = Png::Read(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 2);
  EXPECT_EQ(read->rgb, Noise(2, 3).rgb);

  EXPECT_FALSE(Png::Write(Noise(2, 2), folder / "missing" / "shot.png"));
  EXPECT_FALSE(Png::Write(Framebuffer(0, 0), folder / "empty.png"));
  EXPECT_FALSE(fs::exists(folder / "empty.png"));
  fs::remove_all(folder);
}

TEST(PngTest, BytesThatAreNotAPngDecodeToNothing) {
  const std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'p', 'n', 'g'};
  EXPECT_FALSE(Png::Decode(junk));
  EXPECT_FALSE(Png::ReadInfo(junk));
  auto truncated = Png::Encode(Noise(16, 16));
  truncated.resize(truncated.size() / 2);
  EXPECT_FALSE(Png::Decode(truncated));
  EXPECT_FALSE(Png::Read("/nonexistent/tilefall.png"));
  EXPECT_TRUE(Png::Encode(Framebuffer()).empty());
}

}  // namespace
}  // namespace tf
