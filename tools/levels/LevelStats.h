#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tools/levels/LevelDifficulty.h"

namespace tf::levels {

// What `stats` prints of a folder of levels: a line per level with its tiles, family and
// difficulty, then the curve as a chart of bars, one per ten levels.
struct LevelStats {
  struct Row {
    long long number = 0;
    int tiles = 0;
    std::string family;  // "-" when the folder does not say
    std::string problem; // empty for a level that parses
    LevelDifficulty difficulty;
  };

  static std::vector<Row> Of(const std::filesystem::path& folder);
  // The table and the chart. Returns false when a level could not be read or won.
  static bool Print(const std::vector<Row>& rows, std::ostream& out);
};

}  // namespace tf::levels
