/*
 * Composites rectangles front to back, so the caller has to feed them from the topmost down. Cover
 * adds each rect's colour in the share that earlier rects still let through, then lowers that
 * share, while Take marks whole cells separately. Showing and Shade read this state as it stands,
 * so a text has to be asked about before the rects beneath it are covered.
 */
#include "app/frontends/TerminalLayers.h"

#include <algorithm>
#include <cmath>

namespace tf {

TerminalLayers::TerminalLayers(int columns, int rows)
    : columns_(std::max(columns, 0)),
      rows_(std::max(rows, 0)),
      pixels_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_) * 2),
      taken_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), false) {}

TerminalLayers::Pixel& TerminalLayers::At(int column, int y) {
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

void TerminalLayers::Cover(const UiRect& rect, const Color& color) {
  // A pixel's middle is at x + 0.5, so a rect from 1.5 to 3.5 covers pixels 1 to 3.
  const int x0 = std::max(static_cast<int>(std::ceil(rect.x - 0.5f)), 0);
  const int x1 = std::min(static_cast<int>(std::floor(rect.right() - 0.5f)), columns_ - 1);
  const int y0 = std::max(static_cast<int>(std::ceil(rect.y - 0.5f)), 0);
  const int y1 = std::min(static_cast<int>(std::floor(rect.bottom() - 0.5f)), rows_ * 2 - 1);
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      Pixel& pixel = At(x, y);
      pixel.over[0] += color.r * alpha * pixel.through;
      pixel.over[1] += color.g * alpha * pixel.through;
      pixel.over[2] += color.b * alpha * pixel.through;
      // Lowered last, since the sums above need the share from before this rect: two rects of
      // alpha 0.5 leave 0.5, then 0.25.
      pixel.through *= 1.0f - alpha;
    }
  }
}

TerminalLayers::Halves TerminalLayers::Showing(int column, int row, Halves own) const {
  if (taken_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)]) return {false, false};
  return {own.upper && At(column, row * 2).through >= kHidden, own.lower && At(column, row * 2 + 1).through >= kHidden};
}

void TerminalLayers::Take(int column, int row) {
  taken_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] = true;
}

TerminalCanvas::Rgb TerminalLayers::Shade(const Color& color, int column, int row, bool upper) const {
  const Pixel& pixel = At(column, row * 2 + (upper ? 0 : 1));
  // The alpha of `color` takes no part here.
  const Color shown{color.r * pixel.through + pixel.over[0], color.g * pixel.through + pixel.over[1],
                    color.b * pixel.through + pixel.over[2], 1.0f};
  const auto bytes = shown.ToBytes();
  return {bytes[0], bytes[1], bytes[2]};
}

}  // namespace tf
