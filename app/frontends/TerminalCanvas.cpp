/*
 * Turns a pixel frame and a list of texts into the escape sequences that bring a terminal up to
 * date. Compose builds the complete grid of cells, picture first and texts over it, and Update
 * compares that grid with shown_, the one sent before. The caller must write each returned string
 * whole and in order, since shown_ is replaced as if the terminal had already displayed it. Resize
 * and Invalidate drop that memory, so the following Update sends the full grid.
 */
#include "app/frontends/TerminalCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tf {
namespace {

constexpr const char* kUpperHalf = "\xE2\x96\x80";  // ▀

// Splits UTF-8 text into code points; a broken byte shows as '?'.
std::vector<std::string> CodePoints(const std::string& text) {
  std::vector<std::string> points;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length: 0xE2 >> 4 is 0xE, so three bytes. A
    // stray continuation byte such as 0x80 matches no pattern and gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Skipping a single byte lets decoding resume at the next one; a sequence cut off by the end
    // of the text gives one '?' per remaining byte.
    if (length == 0 || i + length > text.size()) {
      points.emplace_back("?");
      ++i;
      continue;
    }
    points.push_back(text.substr(i, length));
    i += length;
  }
  return points;
}

// The relative luminance of an sRGB colour, and the contrast of two as a ratio from 1 to 21.
double Luminance(const TerminalCanvas::Rgb& c) {
  auto linear = [](std::uint8_t byte) {
    const double v = byte / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]);
}
double Contrast(const TerminalCanvas::Rgb& a, const TerminalCanvas::Rgb& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Black against white gives 1.05 / 0.05 = 21, equal colours give 1, and the order of the
  // arguments does not matter.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Blends per channel: pen 200 over paper 100 at alpha 0.25 gives 125. Alpha must lie within 0 to
// 1, or the result may not fit a byte; Compose clamps it.
TerminalCanvas::Rgb Mix(const TerminalCanvas::Rgb& pen, const TerminalCanvas::Rgb& paper, float alpha) {
  TerminalCanvas::Rgb out{};
  for (size_t i = 0; i < 3; ++i)
    out[i] = static_cast<std::uint8_t>(std::lround(pen[i] * alpha + paper[i] * (1.0f - alpha)));
  return out;
}

void AppendColour(std::string& out, const char* layer, const TerminalCanvas::Rgb& c) {
  char text[32];
  std::snprintf(text, sizeof text, "\x1b[%s;2;%u;%u;%um", layer, c[0], c[1], c[2]);
  out += text;
}

}  // namespace

void TerminalCanvas::Resize(int columns, int rows) {
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  // Also keeps shown_ in step with the grid: Update indexes it by the new size, which the old
  // cells might not cover.
  Invalidate();
}

void TerminalCanvas::Invalidate() {
  valid_ = false;
  shown_.clear();
}

std::vector<TerminalCanvas::Cell> TerminalCanvas::Compose(const Framebuffer& frame,
                                                          const std::vector<TextRun>& texts) const {
  std::vector<Cell> cells(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
  auto pixel = [&frame](int x, int y) -> Rgb {
    // A frame smaller than the grid is padded with black.
    if (x >= frame.width || y >= frame.height) return {0, 0, 0};
    const std::uint8_t* p = frame.Pixel(x, y);
    return {p[0], p[1], p[2]};
  };
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      Cell& cell = cells[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
      cell.glyph = kUpperHalf;
      cell.foreground = pixel(column, row * 2);
      cell.background = pixel(column, row * 2 + 1);
    }
  }
  for (const TextRun& run : texts) {
    if (run.row < 0 || run.row >= rows_) continue;
    int column = run.column;
    for (const std::string& point : CodePoints(run.utf8)) {
      if (column >= columns_) break;
      // Cells left of the edge are skipped but still counted, so a text starting at column -2
      // shows from its third character.
      if (column >= 0) {
        Cell& cell = cells[static_cast<size_t>(run.row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
        // Its own half, or the one it stands out on most, so a caption on a button's edge row
        // still reads; taken from the picture, never from a text written there before.
        const Rgb upper = pixel(column, run.row * 2), lower = pixel(column, run.row * 2 + 1);
        Rgb paper = Contrast(run.color, upper) > Contrast(run.color, lower) ? upper : lower;
        if (run.half != TextRun::Half::Either) paper = run.half == TextRun::Half::Upper ? upper : lower;
        cell.background = paper;
        cell.foreground = Mix(run.color, paper, std::clamp(run.alpha, 0.0f, 1.0f));
        if (run.highlight) std::swap(cell.background, cell.foreground);
        cell.glyph = point == " " ? std::string(" ") : point;
      }
      ++column;
    }
  }
  return cells;
}

std::string TerminalCanvas::Update(const Framebuffer& frame, const std::vector<TextRun>& texts) {
  std::vector<Cell> next = Compose(frame, texts);
  std::string out;
  if (!valid_) shown_.assign(next.size(), Cell{});
  bool haveColours = false;
  Rgb pen{}, paper{};
  int cursorRow = -1, cursorColumn = -1;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const size_t index = static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
      const Cell& cell = next[index];
      if (valid_ && cell == shown_[index]) continue;
      // Printing a glyph moves the cursor one cell right, so a run of changed neighbours needs one
      // move only. At a row's end the tracked row no longer matches, which forces a move rather
      // than relying on the terminal to wrap.
      if (row != cursorRow || column != cursorColumn) {
        char move[32];
        std::snprintf(move, sizeof move, "\x1b[%d;%dH", row + 1, column + 1);
        out += move;
      }
      if (!haveColours || cell.foreground != pen) AppendColour(out, "38", cell.foreground);
      if (!haveColours || cell.background != paper) AppendColour(out, "48", cell.background);
      haveColours = true;
      pen = cell.foreground;
      paper = cell.background;
      out += cell.glyph;
      cursorRow = row;
      cursorColumn = column + 1;
    }
  }
  // Colours are reset after each update, which is why the next one starts with haveColours false
  // and names both again.
  if (!out.empty()) out += "\x1b[0m";
  shown_ = std::move(next);
  valid_ = true;
  return out;
}

}  // namespace tf
