#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Framebuffer.h"

namespace tf {

// The 3D view as true-colour half blocks: each character cell shows two pixels of the frame
// ("▀" with the upper pixel as foreground, the lower as background), and UI texts are written
// over it as characters so they stay readable at any terminal size: a text's cell takes the
// half of the picture it stands out on most. Update() returns only what changed since the
// last frame, as escape sequences ready to write.
class TerminalCanvas {
 public:
  using Rgb = std::array<std::uint8_t, 3>;
  struct TextRun {
    int column = 0;  // 0-based cell where the text starts
    int row = 0;
    std::string utf8;  // one cell per code point
    Rgb color{255, 255, 255};
    float alpha = 1.0f;  // the pen over the paper, as the window blends a faint text
    // The paper behind it: the picture's half the text stands on (either: the one it stands
    // out on most).
    enum class Half { Either, Upper, Lower };
    Half half = Half::Either;
    bool highlight = false;  // in reverse: the letters in the paper's colour on the pen's
  };

  // A frame for this canvas is columns × (rows * 2) pixels.
  void Resize(int columns, int rows);
  int columns() const { return columns_; }
  int rows() const { return rows_; }

  std::string Update(const Framebuffer& frame, const std::vector<TextRun>& texts);
  // The next Update sends every cell again (after the terminal was cleared or resized).
  void Invalidate();

 private:
  struct Cell {
    std::string glyph;  // UTF-8 of one character
    Rgb foreground{0, 0, 0};
    Rgb background{0, 0, 0};
    bool operator==(const Cell&) const = default;
  };
  std::vector<Cell> Compose(const Framebuffer& frame, const std::vector<TextRun>& texts) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<Cell> shown_;  // what the terminal displays now
  bool valid_ = false;
};

}  // namespace tf
