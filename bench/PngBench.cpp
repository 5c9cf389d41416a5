// Encoding a drawn 1080x1920 frame as PNG, as a capture or a share does inside one frame, and
// the ways of encoding it that were weighed: libpng over its zlib levels, strategies and row
// filters, libdeflate and zlib itself over rows filtered by hand, and libspng, each on the game
// frame and on a frame with the HUD (names end /game and /hud). Each reports its file size in kB and is
// checked to decode back to the frame before it is timed. Png::Encode is held against libpng at
// zlib level 1 with Up (BM_EncodeReferenceLibpngLevel1Up); compare medians of one run:
//   bench_PngBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <png.h>
#include <spng.h>
#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/GameView.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/data/Store.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Encoder = std::function<Bytes(const tf::Framebuffer&)>;

// A quiet session whose remote configuration never answers, so every run draws the same frame.
tf::SessionOptions FixedOptions() {
  tf::SessionOptions options;
  options.assetsFolder = TILEFALL_ASSETS_DIR;
  options.echoLogToStderr = false;
  options.seed = 7;  // the theme is drawn at random
  options.scriptRemoteConfig = true;
  return options;
}

// A real game frame: gradient, lit faces and edges, which is what captures hold.
tf::Framebuffer GameFrame() {
  tf::GameSession session(FixedOptions());
  tf::Services::Current().resources->Override("Level1", R"({"level": ["10000000","00000000","00000000","00000000","00000000","00000000","00000000","00000000"]})");
  session.engine().scenes().RequestLoad(tf::SceneNames::kGame);
  session.engine().RunFrame();
  tf::Framebuffer frame(1080, 1920);
  tf::Renderer().Draw(session.engine().world(), frame);
  return frame;
}

// A shipped level from the middle of play, settled, with the HUD over it (text, buttons, the
// coin counter), painted the way the screen paints every frame.
tf::Framebuffer HudFrame() {
  tf::GameSession session(FixedOptions());
  tf::Store::SetInt("Level", 40);
  session.engine().scenes().RequestLoad(tf::SceneNames::kGame);
  for (int i = 0; i < 45; ++i) session.engine().RunFrame();
  tf::GameView view(session.engine(), 1080, 1920, true);
  tf::Framebuffer frame(1080, 1920);
  view.Paint(frame);
  return frame;
}

const tf::Framebuffer& Frame(bool hud) {
  static const tf::Framebuffer game = GameFrame();
  static const tf::Framebuffer withHud = HudFrame();
  return hud ? withHud : game;
}

// Times `encode` on the frame and reports the size of what it wrote; first checks that the
// bytes decode back to the very same pixels.
void Measure(benchmark::State& state, const tf::Framebuffer& frame, const Encoder& encode) {
  const auto decoded = tf::Png::Decode(encode(frame));
  if (!decoded || decoded->width != frame.width || decoded->rgb != frame.rgb) {
    state.SkipWithError("does not decode back to the frame");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) bytes = encode(frame).size();
  state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}

// --- libpng -----------------------------------------------------------------------------------

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
void NoFlush(png_structp) {}
[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

Bytes EncodeLibpng(const tf::Framebuffer& frame, int level, int strategy, int filters) {
  Bytes out;
  out.reserve(frame.rgb.size() / 4);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_compression_level(png, level);
  png_set_compression_strategy(png, strategy);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) png_write_row(png, const_cast<png_bytep>(frame.Pixel(0, y)));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// --- rows filtered by hand, for libdeflate ----------------------------------------------------

// PNG's row filters by their type byte, and choices per row: libpng's (the filter whose bytes,
// read as signed, sum smallest), and None for rows of one colour or of a few flat runs
// (at most 1 byte in 64 unlike the pixel to its left), else Up.
enum class RowFilter { kNone = 0, kSub = 1, kUp = 2, kPaeth = 4, kAdaptive, kOneColourNoneElseUp, kFewRunsNoneElseUp };

std::uint8_t PaethOf(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// One row behind its type byte; `above` is zeros for the first row.
void FilterRow(int type, const std::uint8_t* row, const std::uint8_t* above, size_t n, std::uint8_t* out) {
  *out++ = static_cast<std::uint8_t>(type);
  switch (type) {
    case 0: std::memcpy(out, row, n); break;
    case 1:
      std::memcpy(out, row, 3);
      for (size_t i = 3; i < n; ++i) out[i] = static_cast<std::uint8_t>(row[i] - row[i - 3]);
      break;
    case 2:
      for (size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
      break;
    case 3:
      for (size_t i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>(row[i] - above[i] / 2);
      for (size_t i = 3; i < n; ++i) out[i] = static_cast<std::uint8_t>(row[i] - (row[i - 3] + above[i]) / 2);
      break;
    default:
      for (size_t i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
      for (size_t i = 3; i < n; ++i) out[i] = static_cast<std::uint8_t>(row[i] - PaethOf(row[i - 3], above[i], above[i - 3]));
      break;
  }
}

size_t SignedSum(const std::uint8_t* filtered, size_t n) {
  size_t sum = 0;
  for (size_t i = 1; i <= n; ++i) sum += static_cast<size_t>(std::abs(static_cast<int>(static_cast<std::int8_t>(filtered[i]))));
  return sum;
}

Bytes FilteredRows(const tf::Framebuffer& frame, RowFilter filter) {
  const size_t n = static_cast<size_t>(frame.width) * 3;
  Bytes rows((n + 1) * static_cast<size_t>(frame.height));
  const Bytes zeros(n, 0);
  Bytes trial(n + 1);
  for (int y = 0; y < frame.height; ++y) {
    const std::uint8_t* row = frame.Pixel(0, y);
    const std::uint8_t* above = y > 0 ? frame.Pixel(0, y - 1) : zeros.data();
    std::uint8_t* out = &rows[static_cast<size_t>(y) * (n + 1)];
    if (filter == RowFilter::kAdaptive) {
      size_t best = SIZE_MAX;
      for (int type = 0; type <= 4; ++type) {
        FilterRow(type, row, above, n, trial.data());
        const size_t sum = SignedSum(trial.data(), n);
        if (sum < best) {
          best = sum;
          std::memcpy(out, trial.data(), n + 1);
        }
      }
    } else if (filter == RowFilter::kOneColourNoneElseUp) {
      FilterRow(n <= 3 || std::memcmp(row, row + 3, n - 3) == 0 ? 0 : 2, row, above, n, out);
    } else if (filter == RowFilter::kFewRunsNoneElseUp) {
      size_t changes = 0;
      for (size_t i = 3; i < n; ++i) changes += row[i] != row[i - 3] ? 1 : 0;
      FilterRow(changes <= n / 64 ? 0 : 2, row, above, n, out);
    } else {
      FilterRow(static_cast<int>(filter), row, above, n, out);
    }
  }
  return rows;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const std::uint8_t* data, size_t size) {
  PutBigEndian(out, static_cast<std::uint32_t>(size));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  PutBigEndian(out, static_cast<std::uint32_t>(libdeflate_crc32(0, &out[start], out.size() - start)));
}

Bytes EncodeLibdeflate(const tf::Framebuffer& frame, int level, RowFilter filter) {
  const Bytes rows = FilteredRows(frame, filter);
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
  Bytes stream(libdeflate_zlib_compress_bound(compressor, rows.size()));
  stream.resize(libdeflate_zlib_compress(compressor, rows.data(), rows.size(), stream.data(), stream.size()));
  libdeflate_free_compressor(compressor);

  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  PutBigEndian(header, static_cast<std::uint32_t>(frame.width));
  PutBigEndian(header, static_cast<std::uint32_t>(frame.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, adaptive filters, no interlace
  PutChunk(out, "IHDR", header.data(), header.size());
  PutChunk(out, "IDAT", stream.data(), stream.size());
  PutChunk(out, "IEND", nullptr, 0);
  return out;
}

// zlib itself over the same rows, as libpng would compress them but with our row filters.
Bytes EncodeZlib(const tf::Framebuffer& frame, int level, RowFilter filter) {
  const Bytes rows = FilteredRows(frame, filter);
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  Bytes stream(size);
  compress2(stream.data(), &size, rows.data(), static_cast<uLong>(rows.size()), level);
  stream.resize(size);

  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  PutBigEndian(header, static_cast<std::uint32_t>(frame.width));
  PutBigEndian(header, static_cast<std::uint32_t>(frame.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});
  PutChunk(out, "IHDR", header.data(), header.size());
  PutChunk(out, "IDAT", stream.data(), stream.size());
  PutChunk(out, "IEND", nullptr, 0);
  return out;
}

// --- libspng ----------------------------------------------------------------------------------

Bytes EncodeSpng(const tf::Framebuffer& frame, int level, int strategy, int filters) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, level);
  spng_set_option(ctx, SPNG_IMG_COMPRESSION_STRATEGY, strategy);
  spng_set_option(ctx, SPNG_FILTER_CHOICE, filters);
  spng_ihdr ihdr{};
  ihdr.width = static_cast<std::uint32_t>(frame.width);
  ihdr.height = static_cast<std::uint32_t>(frame.height);
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
  spng_set_ihdr(ctx, &ihdr);
  Bytes out;
  if (spng_encode_image(ctx, frame.rgb.data(), frame.rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0) {
    size_t size = 0;
    int error = 0;
    auto* buffer = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx, &size, &error));
    if (buffer) out.assign(buffer, buffer + size);
    std::free(buffer);
  }
  spng_ctx_free(ctx);
  return out;
}

// --- the runs ---------------------------------------------------------------------------------

void BM_EncodeGameFrame(benchmark::State& state) {
  Measure(state, Frame(false), [](const tf::Framebuffer& frame) { return tf::Png::Encode(frame); });
}
BENCHMARK(BM_EncodeGameFrame)->Unit(benchmark::kMillisecond);

void BM_EncodeGameFrameWithHud(benchmark::State& state) {
  Measure(state, Frame(true), [](const tf::Framebuffer& frame) { return tf::Png::Encode(frame); });
}
BENCHMARK(BM_EncodeGameFrameWithHud)->Unit(benchmark::kMillisecond);

// What Encode is held against: plain libpng at its fastest sensible set-up.
Bytes EncodeReference(const tf::Framebuffer& frame) { return EncodeLibpng(frame, 1, Z_DEFAULT_STRATEGY, PNG_FILTER_UP); }

void BM_EncodeReferenceLibpngLevel1Up(benchmark::State& state) { Measure(state, Frame(false), EncodeReference); }
BENCHMARK(BM_EncodeReferenceLibpngLevel1Up)->Unit(benchmark::kMillisecond);

void BM_EncodeReferenceLibpngLevel1UpWithHud(benchmark::State& state) { Measure(state, Frame(true), EncodeReference); }
BENCHMARK(BM_EncodeReferenceLibpngLevel1UpWithHud)->Unit(benchmark::kMillisecond);

struct Named {
  const char* name;
  int value;
};
constexpr std::array<Named, 3> kStrategies{{{"default", Z_DEFAULT_STRATEGY}, {"filtered", Z_FILTERED}, {"rle", Z_RLE}}};
constexpr std::array<Named, 5> kLibpngFilters{{{"none", PNG_FILTER_NONE},
                                               {"sub", PNG_FILTER_SUB},
                                               {"up", PNG_FILTER_UP},
                                               {"paeth", PNG_FILTER_PAETH},
                                               {"all", PNG_ALL_FILTERS}}};
constexpr std::array<Named, 5> kSpngFilters{{{"none", SPNG_FILTER_CHOICE_NONE},
                                             {"sub", SPNG_FILTER_CHOICE_SUB},
                                             {"up", SPNG_FILTER_CHOICE_UP},
                                             {"paeth", SPNG_FILTER_CHOICE_PAETH},
                                             {"all", SPNG_FILTER_CHOICE_ALL}}};
constexpr std::array<std::pair<const char*, RowFilter>, 7> kRowFilters{{{"none", RowFilter::kNone},
                                                                       {"sub", RowFilter::kSub},
                                                                       {"up", RowFilter::kUp},
                                                                       {"paeth", RowFilter::kPaeth},
                                                                       {"all", RowFilter::kAdaptive},
                                                                       {"flat-none-else-up", RowFilter::kOneColourNoneElseUp},
                                                                       {"few-runs-none-else-up", RowFilter::kFewRunsNoneElseUp}}};

void Register(const std::string& name, bool hud, Encoder encode) {
  const std::string full = name + (hud ? "/hud" : "/game");
  benchmark::RegisterBenchmark(full.c_str(), [hud, encode](benchmark::State& state) {
    Measure(state, Frame(hud), encode);
  })->Unit(benchmark::kMillisecond);
}

const bool kRegistered = [] {
  for (const bool hud : {false, true}) {
    for (int level = 1; level <= 3; ++level)
      for (const Named strategy : kStrategies)
        for (const Named filter : kLibpngFilters)
          Register("BM_EncodeLibpng/level:" + std::to_string(level) + "/" + strategy.name + "/" + filter.name, hud,
                   [level, strategy, filter](const tf::Framebuffer& frame) {
                     return EncodeLibpng(frame, level, strategy.value, filter.value);
                   });
    for (const int level : {1, 2, 3, 4, 6})
      for (const auto& [name, filter] : kRowFilters)
        Register("BM_EncodeLibdeflate/level:" + std::to_string(level) + "/" + name, hud,
                 [level, filter](const tf::Framebuffer& frame) { return EncodeLibdeflate(frame, level, filter); });
    for (const int level : {1, 2})
      for (const auto& [name, filter] : kRowFilters)
        Register("BM_EncodeZlib/level:" + std::to_string(level) + "/" + name, hud,
                 [level, filter](const tf::Framebuffer& frame) { return EncodeZlib(frame, level, filter); });
    for (int level = 1; level <= 3; ++level)
      for (const Named strategy : kStrategies)
        for (const Named filter : kSpngFilters)
          Register("BM_EncodeSpng/level:" + std::to_string(level) + "/" + strategy.name + "/" + filter.name, hud,
                   [level, strategy, filter](const tf::Framebuffer& frame) {
                     return EncodeSpng(frame, level, strategy.value, filter.value);
                   });
  }
  return true;
}();

}  // namespace
