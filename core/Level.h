#pragma once
#include <string>
#include <vector>

namespace tf {

// An editor-side record of one level's rows; no game logic reads it.
struct Level {
  std::vector<std::string> Levels;
};

}  // namespace tf
