#pragma once
#include <vector>

#include "core/Level.h"

namespace tf {

// The editor's list of levels kept on the board reader; empty when constructed.
struct Levels {
  std::vector<Level> levels;
};

}  // namespace tf
