#include "platform/render/Png.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tf {
namespace {

// libdeflate at level 2 over rows filtered Up, except that rows of a few flat runs (the sky,
// bands of buttons) are left unfiltered. On a 1080x1920 game frame with its edges smoothed
// (bench/PngBench.cpp, medians of 7 in one run): 7.4 ms / 130.9 kB, against 9.5 ms / 167.6 kB
// with libpng at zlib level 1 and Up; with the HUD drawn, 7.0 ms / 102.8 kB against
// 8.7 ms / 135.5 kB. Level 1 takes 9.0 ms / 133.5 kB on the same frame with the same buffers:
// on smoothed edges it is the slower of the two. libdeflate finds far more than zlib in these
// shaded flat pictures, but walks a long run of one byte at half its speed, and Up makes the
// sky all such runs. Left as they are, those rows repeat a colour every 3 bytes: deflate stores
// that about as cheaply and libdeflate takes it twice as fast. Before the edges were smoothed
// (on a slower machine), level 1 took 13.3 ms / 34.5 kB against libpng's 14.1 ms / 59.9 kB, Up
// everywhere 34.9 kB in 17.7 ms, no filter at all 61.8 kB in 9.4 ms. libspng (zlib underneath)
// is no faster than libpng, and higher levels of either library cost more time than they save
// bytes.
constexpr int kLevel = 2;
constexpr std::uint8_t kFilterNone = 0;
constexpr std::uint8_t kFilterUp = 2;
// Large frames (noise) are split into IDAT chunks of this size, as streaming readers prefer.
constexpr size_t kMaxChunk = size_t{1} << 18;

// A row of a few flat runs of colour: at most one byte in 64 differs from the byte 3 before it
// (the same channel of the pixel to the left). Detailed rows are told after a few blocks.
bool FewColourChanges(const std::uint8_t* row, size_t bytes) {
  constexpr size_t kBlock = 64;
  const size_t allowed = bytes / kBlock;
  size_t changes = 0;
  for (size_t at = 3; at < bytes && changes <= allowed; at += kBlock) {
    const size_t end = std::min(bytes, at + kBlock);
    for (size_t i = at; i < end; ++i) changes += row[i] != row[i - 3] ? 1 : 0;
  }
  return changes <= allowed;
}

// Bytes left uninitialised: both buffers are megabytes, and clearing them costs more than
// filtering does. Null when memory ran out.
std::unique_ptr<std::uint8_t[]> Allocate(size_t size) { return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[size]); }

struct FreeBytes {
  void operator()(std::uint8_t* bytes) const { std::free(bytes); }
};
using RowBuffer = std::unique_ptr<std::uint8_t, FreeBytes>;

// The filtered rows are every byte of the frame once more, written once and read once: in
// 4 kB pages that is some 1,500 page faults, a fifth of an encode. Asked for in huge pages
// where the system has them, it is a handful. Null when memory ran out.
RowBuffer AllocateRows(size_t size) {
  constexpr size_t kHugePage = size_t{2} << 20;
  const size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
  RowBuffer rows(static_cast<std::uint8_t*>(std::aligned_alloc(kHugePage, rounded)));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (rows) madvise(rows.get(), rounded, MADV_HUGEPAGE);  // advice only: small pages still work
#endif
  return rows;
}

// Each row behind its filter-type byte, as the zlib stream of a PNG holds it.
void FilterRows(const Framebuffer& frame, std::uint8_t* rows) {
  const size_t stride = static_cast<size_t>(frame.width) * 3;
  for (int y = 0; y < frame.height; ++y) {
    const std::uint8_t* row = frame.Pixel(0, y);
    std::uint8_t* out = rows + static_cast<size_t>(y) * (stride + 1);
    if (y == 0 || FewColourChanges(row, stride)) {
      out[0] = kFilterNone;
      std::memcpy(out + 1, row, stride);
      continue;
    }
    out[0] = kFilterUp;
    const std::uint8_t* above = row - stride;
    for (size_t i = 0; i < stride; ++i) out[1 + i] = static_cast<std::uint8_t>(row[i] - above[i]);
  }
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, size_t size) {
  PutBigEndian(out, static_cast<std::uint32_t>(size));
  out.insert(out.end(), type, type + 4);
  std::uint32_t crc = libdeflate_crc32(0, type, 4);
  if (size > 0) {
    out.insert(out.end(), data, data + size);
    crc = libdeflate_crc32(crc, data, size);
  }
  PutBigEndian(out, crc);
}

struct FreeCompressor {
  void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

struct Stream {
  std::unique_ptr<std::uint8_t[]> bytes;
  size_t size = 0;
};

// The zlib stream of the frame's filtered rows; empty when memory ran out.
Stream Compress(const Framebuffer& frame) {
  const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(libdeflate_alloc_compressor(kLevel));
  const size_t size = (static_cast<size_t>(frame.width) * 3 + 1) * static_cast<size_t>(frame.height);
  const RowBuffer rows = AllocateRows(size);
  if (!compressor || !rows) return {};
  FilterRows(frame, rows.get());
  const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), size);
  Stream stream{Allocate(bound)};
  if (stream.bytes) stream.size = libdeflate_zlib_compress(compressor.get(), rows.get(), size, stream.bytes.get(), bound);
  return stream;
}

}  // namespace

std::vector<std::uint8_t> Png::Encode(const Framebuffer& frame) {
  if (frame.width <= 0 || frame.height <= 0) return {};
  if (frame.rgb.size() != static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3) return {};
  const Stream stream = Compress(frame);
  if (stream.size == 0) return {};

  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  out.reserve(out.size() + stream.size + 64 + stream.size / kMaxChunk * 12);
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(frame.width));
  PutBigEndian(header, static_cast<std::uint32_t>(frame.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filtered rows, not interlaced
  PutChunk(out, "IHDR", header.data(), header.size());
  for (size_t at = 0; at < stream.size; at += kMaxChunk)
    PutChunk(out, "IDAT", stream.bytes.get() + at, std::min(kMaxChunk, stream.size - at));
  PutChunk(out, "IEND", nullptr, 0);
  return out;
}

bool Png::Write(const Framebuffer& frame, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = Encode(frame);
  if (bytes.empty()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return static_cast<bool>(file);
}

std::optional<Png::Info> Png::ReadInfo(std::span<const std::uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  Info info;
  info.width = static_cast<int>(image.width);
  info.height = static_cast<int>(image.height);
  info.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  info.color = (image.format & PNG_FORMAT_FLAG_COLOR) != 0;
  info.bitDepth = (image.format & PNG_FORMAT_FLAG_LINEAR) != 0 ? 16 : 8;
  png_image_free(&image);
  return info;
}

std::optional<Framebuffer> Png::Decode(std::span<const std::uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  Framebuffer frame(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, frame.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return frame;
}

std::optional<Framebuffer> Png::Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Decode(bytes);
}

}  // namespace tf
