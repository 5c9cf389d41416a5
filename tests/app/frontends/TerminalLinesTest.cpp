// A text fitted into a box of character cells: wrapped, and shortened with "…" rather than spilt.
#include "app/frontends/TerminalLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

using Lines = std::vector<std::string>;

// The mark takes a cell of the width. "Fill the bar with 50" is exactly 20 cells, so with more
// text to come the "50" is dropped to make room for it. "Every gem you take" is 18, so in 19 cells
// it keeps all its words.
TEST(TerminalLinesTest, WordsWrapIntoTheBoxAndWhatDoesNotFitEndsInAnEllipsis) {
  struct Case {
    const char* what;
    const char* text;
    int width;
    int rows;
    Lines lines;
  };
  // An empty list, not a list with an empty line, is expected when there is no width, no row or no
  // word to show.
  const Case cases[] = {
      {"fits on one line", "Play", 6, 1, {"Play"}},
      {"exactly the width", "Settings", 8, 1, {"Settings"}},
      {"wraps at spaces", "Skip for 1000 coins", 10, 2, {"Skip for", "1000 coins"}},
      {"runs of spaces are one", "a   b", 5, 1, {"a b"}},
      {"too many rows: the last whole word that leaves room, then the mark", "Fill the bar with 50 gems", 20, 1,
       {"Fill the bar with…"}},
      {"room for the mark after the last line", "Every gem you take fills the bar", 19, 1, {"Every gem you take…"}},
      {"a word wider than the box is cut", "Instagram", 6, 1, {"Insta…"}},
      {"a cut word keeps its one mark when rows run out", "Instagram Facebook", 6, 1, {"Insta…"}},
      {"one cell", "Home", 1, 1, {"…"}},
      {"line breaks are kept", "Subject\nhttps://a.example/x", 12, 2, {"Subject", "https://a.e…"}},
      {"code points, not bytes", "Рівень 12", 6, 2, {"Рівень", "12"}},
      {"no width", "Play", 0, 3, {}},
      {"no rows", "Play", 5, 0, {}},
      {"only spaces", "   ", 5, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Lines lines = TerminalLines::Wrap(c.text, c.width, c.rows);
    EXPECT_EQ(lines, c.lines);
    // Checked apart from the expected lines, so that a case written with too long a line fails
    // too. Length counts code points: "Рівень" is 6, though it has 12 bytes.
    for (const std::string& line : lines) EXPECT_LE(TerminalLines::Length(line), c.width) << line;
  }
}

// The start is cut instead of the end, and the mark again counts in the width: 8 cells hold "…"
// and the last 7 characters. Text that fits is not padded, and width 0 gives not even the mark.
TEST(TerminalLinesTest, AFieldShowsTheEndOfItsTextWhereTheCaretIs) {
  EXPECT_EQ(TerminalLines::End("PROMO_", 8), "PROMO_");
  EXPECT_EQ(TerminalLines::End("someone@example.com_", 8), "…le.com_");
  EXPECT_EQ(TerminalLines::End("ключ_", 3), "…ч_");
  EXPECT_EQ(TerminalLines::End("abc", 0), "");
}

}  // namespace
}  // namespace tf
