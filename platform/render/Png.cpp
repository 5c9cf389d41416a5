#include "platform/render/Png.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace tf {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// libpng reports errors by longjmp; Encode only feeds it well-formed rows, so an error here
// means memory ran out and the bytes are dropped.
[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

bool EncodeInto(const Framebuffer& frame, std::vector<std::uint8_t>& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  // Level 1 with the run-length strategy: shaded flat faces become long runs of zeros after
  // the Sub and Up filters, which this compresses fast and well.
  png_set_compression_level(png, 1);
  png_set_compression_strategy(png, Z_RLE);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) png_write_row(png, const_cast<png_bytep>(frame.Pixel(0, y)));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> Png::Encode(const Framebuffer& frame) {
  std::vector<std::uint8_t> out;
  if (frame.width <= 0 || frame.height <= 0) return out;
  out.reserve(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) / 4);
  if (!EncodeInto(frame, out)) out.clear();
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
