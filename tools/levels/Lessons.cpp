/*
 * Holds the fixed lesson boards as text rows, built on the first call and shared by reference.
 */
#include "tools/levels/Lessons.h"

namespace tf::levels {

const std::vector<std::vector<std::string>>& Lessons::Boards() {
  // Each board has one '1', and '.' pads its rows to equal length.
  static const std::vector<std::vector<std::string>> boards = {
      {"00", "10"},
      {"000", "0.1"},
      {".00", "100", ".00"},
      {"000", "010", "000"},
      {"0001", "0000", "00.."},
      {"00..", "0000", "000.", "100."},
      {"0001", "0000", "0000", "..00"},
      {"0000.", "01.00", "00..0", "00000"},
      {"000.", "000.", "0000", "0000", "1000"},
      {"00...", "00001", "00000", "00000", "0000."},
  };
  return boards;
}

}  // namespace tf::levels
