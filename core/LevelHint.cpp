/*
 * Solves the running board from the cube's tile and keeps only the first step of the way.
 */
#include "core/LevelHint.h"

#include "core/BoardSnapshot.h"

namespace tf {

LevelHint LevelHint::ForRunningBoard() {
  const std::optional<BoardSnapshot> board = BoardSnapshot::Read();
  // With nothing standing the solver can only return an empty way, and front() on that is
  // undefined.
  if (!board || board->standing == 0) return {};
  const std::optional<std::vector<Move>> way = SolveFrom(board->problem, board->at, board->standing);
  if (!way) return {.kind = Kind::Lost};
  const int next = board->problem.Step(board->at, way->front());
  return {.kind = Kind::NextTile, .tile = board->WorldOf(next)};
}

}  // namespace tf
