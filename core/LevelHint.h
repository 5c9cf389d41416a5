#pragma once
#include <optional>

#include "platform/base/Math.h"

namespace tf {

// What a stuck player is told: the tile of the next move of a way that still takes every gem
// from the board as it stands, or that there is none left.
struct LevelHint {
  enum class Kind {
    NextTile,  // `tile` is where to step next
    Lost,      // the board can no longer be finished
    NoBoard,   // nothing to play: no level, or every gem taken
  };
  Kind kind = Kind::NoBoard;
  Vector3 tile{0.0f};  // world position of the tile to step onto

  static LevelHint ForRunningBoard();
};

}  // namespace tf
