// PNG files of frames, checked with libpng's own reader, with libspng's and chunk by chunk
// with zlib.
#include <gtest/gtest.h>
#include <spng.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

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

// A 1080x1920 frame of the game with its HUD, as the screen painted it: sky rows of one colour,
// a lit board, buttons and text.
Framebuffer GameFrame() {
  const auto frame = Png::Read(fs::path(TILEFALL_SOURCE_DIR) / "tests/platform/render/game-with-hud.png");
  return frame ? *frame : Framebuffer();
}

// Rows of every kind the encoder tells apart: of one colour, of two flat runs, and noise.
Framebuffer Bands(int width, int height) {
  Framebuffer frame = Noise(width, height);
  for (int y = 0; y < height; ++y) {
    if (y % 3 == 2) continue;
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = frame.Pixel(x, y);
      pixel[0] = 40;
      pixel[1] = static_cast<std::uint8_t>(y);
      pixel[2] = y % 3 == 1 && x >= width / 2 ? 90 : 200;
    }
  }
  return frame;
}

// libspng's reading, which checks every chunk's CRC and the zlib stream's checksum itself.
std::optional<Framebuffer> DecodeWithSpng(const std::vector<std::uint8_t>& bytes) {
  spng_ctx* ctx = spng_ctx_new(0);
  spng_set_png_buffer(ctx, bytes.data(), bytes.size());
  spng_ihdr ihdr{};
  size_t size = 0;
  std::optional<Framebuffer> frame;
  if (spng_get_ihdr(ctx, &ihdr) == 0 && spng_decoded_image_size(ctx, SPNG_FMT_RGB8, &size) == 0) {
    frame.emplace(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height));
    if (size != frame->rgb.size() || spng_decode_image(ctx, frame->rgb.data(), size, SPNG_FMT_RGB8, 0) != 0) frame.reset();
  }
  spng_ctx_free(ctx);
  return frame;
}

TEST(PngTest, EncodedFramesDecodeToTheSamePixelsInBothReaders) {
  const std::vector<std::pair<std::string, Framebuffer>> frames{
      {"game frame", GameFrame()},        {"1x1", Noise(1, 1)},         {"7x3", Noise(7, 3)},
      {"37x23", Noise(37, 23)},           {"3x200", Noise(3, 200)},     {"one column", Noise(1, 9)},
      {"bands", Bands(64, 48)},           {"noise", Noise(1080, 1920)},
  };
  ASSERT_EQ(frames[0].second.width, 1080) << "tests/platform/render/game-with-hud.png is missing";
  for (const auto& [name, frame] : frames) {
    const std::vector<std::uint8_t> bytes = Png::Encode(frame);
    const auto decoded = Png::Decode(bytes);
    ASSERT_TRUE(decoded) << name;
    EXPECT_EQ(decoded->width, frame.width) << name;
    EXPECT_EQ(decoded->height, frame.height) << name;
    EXPECT_EQ(decoded->rgb, frame.rgb) << name;
    const auto other = DecodeWithSpng(bytes);
    ASSERT_TRUE(other) << name;
    EXPECT_EQ(other->rgb, frame.rgb) << name;
  }
}

TEST(PngTest, AShadedGameFrameIsSmallerThanARawTenth) {
  const Framebuffer frame = GameFrame();
  ASSERT_EQ(frame.width, 1080);
  EXPECT_LT(Png::Encode(frame).size(), frame.rgb.size() / 10);
}

std::uint32_t BigEndian(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// The chunks in order, each CRC as zlib computes it, and the IDATs together one zlib stream of
// filtered rows, each behind a standard filter type.
TEST(PngTest, ChunksAreInOrderWithTheirChecksumsAndTheRowsInflate) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{64, 48}, std::pair{1080, 1920}}) {
    const Framebuffer frame = w == 64 ? Bands(w, h) : Noise(w, h);
    const std::vector<std::uint8_t> bytes = Png::Encode(frame);
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_GT(bytes.size(), signature.size());
    ASSERT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin()));
    std::vector<std::string> types;
    std::vector<std::uint8_t> stream;
    for (size_t at = signature.size(); at + 12 <= bytes.size();) {
      const std::uint32_t length = BigEndian(&bytes[at]);
      ASSERT_LE(at + 12 + length, bytes.size()) << w << "x" << h;
      const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
      const auto crc = static_cast<std::uint32_t>(crc32(0, &bytes[at + 4], length + 4));
      EXPECT_EQ(BigEndian(&bytes[at + 8 + length]), crc) << type;
      if (type == "IDAT") stream.insert(stream.end(), &bytes[at + 8], &bytes[at + 8 + length]);
      if (types.empty() || types.back() != type) types.push_back(type);
      at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"})) << w << "x" << h;

    const size_t stride = static_cast<size_t>(w) * 3 + 1;
    std::vector<std::uint8_t> rows(stride * static_cast<size_t>(h) + 1);
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(rows.data(), &size, stream.data(), stream.size()), Z_OK) << w << "x" << h;
    ASSERT_EQ(size, stride * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) EXPECT_LE(rows[static_cast<size_t>(y) * stride], 4) << "row " << y;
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
  Framebuffer torn(4, 4);
  torn.rgb.resize(5);  // pixels that do not fill the frame's size
  EXPECT_TRUE(Png::Encode(torn).empty());
}

}  // namespace
}  // namespace tf
