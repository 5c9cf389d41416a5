#pragma once
#include <array>
#include <vector>

#include "app/frontends/TerminalCanvas.h"
#include "platform/base/Color.h"
#include "platform/ui/UiRect.h"

namespace tf {

// What lies over each pixel of the terminal's picture (columns × rows * 2, a cell's upper and
// lower half), for a walk up the UI's draw list from its last command: how much of what is
// below shows through, the colour laid over it, and which cells a text above has taken.
class TerminalLayers {
 public:
  // Halves of one cell.
  struct Halves {
    bool upper = true;
    bool lower = true;
    bool any() const { return upper || lower; }
  };

  // Under rects that let less than this much through, a pixel is hidden.
  static constexpr float kHidden = 0.05f;

  TerminalLayers(int columns, int rows);

  // A rect (picture pixels) drawn over everything met before: each pixel whose middle lies in
  // it or on its edge.
  void Cover(const UiRect& rect, const Color& color);
  // Of the `own` halves of a cell, those that still show; none once a text above took the cell.
  Halves Showing(int column, int row, Halves own) const;
  void Take(int column, int row);
  // `color` as it shows through what lies over that half of the cell.
  TerminalCanvas::Rgb Shade(const Color& color, int column, int row, bool upper) const;

 private:
  struct Pixel {
    float through = 1.0f;
    std::array<float, 3> over{};
  };
  Pixel& At(int column, int y);
  const Pixel& At(int column, int y) const { return const_cast<TerminalLayers*>(this)->At(column, y); }

  int columns_;
  int rows_;
  std::vector<Pixel> pixels_;
  std::vector<bool> taken_;
};

}  // namespace tf
