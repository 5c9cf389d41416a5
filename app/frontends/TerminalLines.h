#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// A text laid into a box of character cells, one cell a code point. What does not fit is
// shortened with "…" rather than spilt outside the box.
class TerminalLines {
 public:
  // Words wrapped at spaces (and broken at "\n") into lines of at most `width` cells, at most
  // `rows` of them. A word wider than a line is cut with "…"; a text that needs more rows ends
  // its last line with "…". Nothing when the box has no cell.
  static std::vector<std::string> Wrap(std::string_view text, int width, int rows);
  // The text on one line of `width` cells; when it is wider, its end with "…" in front (a
  // field shows the end, where the caret is).
  static std::string End(std::string_view text, int width);
  // Cells the text takes on a line.
  static int Length(std::string_view text);

  static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …
};

}  // namespace tf
