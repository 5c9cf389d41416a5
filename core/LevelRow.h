#pragma once
#include <string_view>
#include <vector>

namespace tf {

// A level row as cells: one cell per character, a character being a UTF-8 code point, so a
// row "1·0" is three cells whatever its bytes. A malformed byte is a cell of its own (and,
// not being '0' or '1', an empty one).
struct LevelRow {
  static std::vector<char32_t> Cells(std::string_view row);
  static int Width(std::string_view row);
};

}  // namespace tf
