#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tf {

// A TrueType face read with FreeType, rendering anti-aliased glyphs on demand and keeping
// them: a glyph is rendered once per pixel size and reused. Sizes are in screen pixels (the
// em size). Not thread-safe; the UI draws on the main thread.
class Font {
 public:
  // A rendered glyph: `coverage` is width × height bytes, 0 (none) to 255 (full ink), row 0
  // at the top; the bitmap's top-left corner sits `left` pixels right of the pen and `top`
  // pixels above the baseline. `advance` moves the pen, in pixels.
  struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    float advance = 0.0f;
    std::vector<std::uint8_t> coverage;
  };
  struct Metrics {
    float ascender = 0.0f;   // baseline to the top of the tallest glyphs, pixels
    float descender = 0.0f;  // baseline to the lowest point, pixels, positive downwards
    float lineHeight = 0.0f;  // baseline to baseline
  };

  // The fonts the UI uses: DejaVu Sans from the system's font folder (fonts-dejavu-core).
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // Null when the file is missing or is not a font FreeType can read; the debug log gets one
  // line naming the file and the package that provides it.
  static std::unique_ptr<Font> Load(const std::filesystem::path& file);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The reference stays valid for the font's lifetime. A code point the face lacks renders
  // as the face's missing-glyph box.
  const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
  Metrics GetMetrics(int pixelSize);
  // The pen advance of a UTF-8 text on one line, in pixels.
  float Measure(std::string_view utf8, int pixelSize);

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);
  void UseSize(int pixelSize);

  std::unique_ptr<Face> face_;
  int currentSize_ = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace tf
