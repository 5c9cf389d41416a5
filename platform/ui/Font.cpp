/*
 * Opens a font face through FreeType's run-time function table and turns code points into cached
 * coverage bitmaps. Measure goes through GetGlyph, so measuring a text also renders and caches its
 * glyphs. The face holds one pixel size at a time, so GetGlyph and GetMetrics call UseSize before
 * they read from it.
 */
#include "platform/ui/Font.h"

#include <string>

#include "platform/Engine.h"
#include "platform/base/Utf8.h"
#include "platform/services/Debug.h"
#include "platform/ui/FreeTypeLibrary.h"

namespace tf {

struct Font::Face {
  explicit Face(const FreeTypeLibrary& ft) : ft(ft) {}
  // The face is released before the library that opened it, because Done_FreeType also destroys
  // the faces still open on it. The null checks let a Face that Load gave up on half way be
  // destroyed.
  ~Face() {
    if (face) ft.Done_Face(face);
    if (library) ft.Done_FreeType(library);
  }
  const FreeTypeLibrary& ft;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file) {
  std::string missing;
  const FreeTypeLibrary* ft = FreeTypeLibrary::Load(&missing);
  if (!ft) {
    Debug::Log("UI font: " + missing + "; texts are not drawn");
    return nullptr;
  }
  auto face = std::make_unique<Face>(*ft);
  if (ft->Init_FreeType(&face->library) != 0) {
    Debug::Log("UI font: FreeType could not start; texts are not drawn");
    return nullptr;
  }
  if (ft->New_Face(face->library, file.c_str(), 0, &face->face) != 0) {
    Debug::Log("UI font: cannot read " + file.string() + " (DejaVu Sans comes with the package fonts-dejavu-core); texts are not drawn");
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}
Font::~Font() = default;

void Font::UseSize(int pixelSize) {
  if (pixelSize == currentSize_) return;
  // A width of 0 makes FreeType use the height for both.
  face_->ft.Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize));
  currentSize_ = pixelSize;
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize) {
  // The size fills the upper 32 bits and the code point the lower: 'A' (0x41) at 32 pixels gives
  // 0x2000000041.
  const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  UseSize(pixelSize);
  Glyph glyph;
  // Light hinting keeps the outlines' own spacing, which reads better at small sizes than
  // full hinting's snapped widths.
  if (face_->ft.Load_Char(face_->face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
    const FT_GlyphSlot slot = face_->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // Advances come in 64ths of a pixel, so 640 becomes 10.
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
    for (int row = 0; row < glyph.height; ++row)
      for (int column = 0; column < glyph.width; ++column)
        glyph.coverage[static_cast<size_t>(row * glyph.width + column)] = bitmap.buffer[row * bitmap.pitch + column];
  }
  // A failed load is cached too, as an empty glyph with no advance. Rehashing an unordered_map
  // does not move its elements, so references handed out earlier stay valid.
  return glyphs_.emplace(key, std::move(glyph)).first->second;
}

Font::Metrics Font::GetMetrics(int pixelSize) {
  UseSize(pixelSize);
  // FreeType's descender is negative below the baseline, hence the sign change.
  const FT_Size_Metrics& m = face_->face->size->metrics;
  return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
          static_cast<float>(m.height) / 64.0f};
}

float Font::Measure(std::string_view utf8, int pixelSize) {
  float width = 0.0f;
  for (size_t at = 0; at < utf8.size();) width += GetGlyph(Utf8::Next(utf8, at), pixelSize).advance;
  return width;
}

}  // namespace tf
