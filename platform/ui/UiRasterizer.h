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
class UiRasterizer {
 public:
  // The system DejaVu Sans, regular and bold (one log line if missing).
  UiRasterizer();
  // `bold` may be null: bold texts then use `regular`.
  UiRasterizer(std::unique_ptr<Font> regular, std::unique_ptr<Font> bold);

  void Draw(const UiDrawList& list, Framebuffer& frame);
  bool hasFont() const { return regular_ != nullptr; }

  static constexpr float kCaretWidth = 4.0f;  // reference pixels

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
  };
  void FillRect(const UiRect& rect, float radius, const Color& color, Framebuffer& frame) const;
  void DrawText(const UiDrawCommand& command, const UiViewport& viewport, Framebuffer& frame);
  void BreakLines(Font& font, std::string_view text, int pixelSize, float maxWidth, bool wrap);
  void DrawRun(Font& font, std::string_view text, int pixelSize, float penX, float baseline, float clipLeft,
               float clipRight, const Color& color, Framebuffer& frame);

  std::unique_ptr<Font> regular_;
  std::unique_ptr<Font> bold_;
  std::vector<Line> lines_;  // kept between texts to spare allocations
};

}  // namespace tf
