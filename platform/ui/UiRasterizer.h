#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Framebuffer.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiViewport.h"

namespace tf {

// Draws a UI draw list over a frame (after the 3D view): the reference screen is fitted to
// the frame (UiViewport::Fit), rects are alpha-blended with anti-aliased edges and corners,
// texts are anti-aliased FreeType glyphs. Without a font, texts are skipped and rects still
// drawn. The depth buffer is left alone. Keeps rendered glyphs between frames, so one
// rasterizer should live as long as the screen it draws.
//
// Like the 3D view it draws in two steps: Prepare lays the list out (lines broken, glyphs
// rendered and placed) on the calling thread, then DrawRows fills any range of rows, from as
// many threads at once as there are ranges; the pixels are the same however the rows are cut.
class UiRasterizer {
 public:
  // The system DejaVu Sans, regular and bold (one log line if missing).
  UiRasterizer();
  // `bold` may be null: bold texts then use `regular`.
  UiRasterizer(std::unique_ptr<Font> regular, std::unique_ptr<Font> bold);

  // Prepare and every row.
  void Draw(const UiDrawList& list, Framebuffer& frame);
  void Prepare(const UiDrawList& list, const Framebuffer& frame);
  // Rows [from, to) of what was prepared, over what the frame holds.
  void DrawRows(Framebuffer& frame, int from, int to) const;
  bool hasFont() const { return regular_ != nullptr; }

  static constexpr float kCaretWidth = 4.0f;  // reference pixels

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
  };
  // A rect, or a glyph's bitmap at a place on the frame, clipped to columns [fromX, toX).
  struct Item {
    const Font::Glyph* glyph = nullptr;  // null for a rect
    UiRect rect;                         // the rect, in frame pixels
    float radius = 0.0f;
    Color color;
    int x = 0, y = 0;                    // the glyph bitmap's top-left corner
    int fromX = 0, toX = 0;
  };
  void FillRect(const Item& rect, Framebuffer& frame, int from, int to) const;
  void BlitGlyph(const Item& glyph, Framebuffer& frame, int from, int to) const;
  void LayOutText(const UiDrawCommand& command, const UiViewport& viewport, const Framebuffer& frame);
  void BreakLines(Font& font, std::string_view text, int pixelSize, float maxWidth, bool wrap);
  void LayOutRun(Font& font, std::string_view text, int pixelSize, float penX, float baseline, float clipLeft,
                 float clipRight, const Color& color, const Framebuffer& frame);

  std::unique_ptr<Font> regular_;
  std::unique_ptr<Font> bold_;
  std::vector<Line> lines_;  // kept between texts to spare allocations
  std::vector<Item> items_;  // the prepared frame, back to front
};

}  // namespace tf
