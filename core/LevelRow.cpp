/*
 * Splits or counts a row by code points; both loops end only because Utf8::Next moves `at`
 * forward.
 */
#include "core/LevelRow.h"

#include "platform/base/Utf8.h"

namespace tf {

std::vector<char32_t> LevelRow::Cells(std::string_view row) {
  std::vector<char32_t> cells;
  for (size_t at = 0; at < row.size();) cells.push_back(Utf8::Next(row, at));
  return cells;
}

// Counts without building the cells: "1·0" gives 3.
int LevelRow::Width(std::string_view row) {
  int width = 0;
  for (size_t at = 0; at < row.size(); ++width) Utf8::Next(row, at);
  return width;
}

}  // namespace tf
