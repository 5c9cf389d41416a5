#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tf::levels {

// What the tool makes of one level file. `problem` is empty for a file that parses, has one
// start and at least one gem; `rows` then hold its board.
struct LevelFileCheck {
  std::string problem;
  std::vector<std::string> rows;

  // Reads and parses `file`; does not search for a solution.
  static LevelFileCheck Read(const std::filesystem::path& file);
};

}  // namespace tf::levels
