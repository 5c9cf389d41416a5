#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/LevelSolver.h"
#include "platform/base/Math.h"

namespace tf {

// The board of the running game scene as it stands, in the solver's terms: the level's tiles
// (numbered as LevelProblem numbers them), the tile the cube stands on, and the tiles that
// have not fallen. A tile counts as fallen once its volume is off, which happens the moment the
// cube leaves it. While the cube is on its way the snapshot sees it on the tile it is going to,
// and the one it is leaving as fallen.
struct BoardSnapshot {
  LevelProblem problem;
  int at = LevelProblem::kNone;
  std::uint64_t standing = 0;  // at's own tile not included

  // None when the scene has no board to play (no level, a broken one, no cube on a tile).
  static std::optional<BoardSnapshot> Read();
  // Where tile `tile` stands in the world (its root's position).
  Vector3 WorldOf(int tile) const;

 private:
  float centreX_ = 0.0f;
  float centreZ_ = 0.0f;
};

}  // namespace tf
