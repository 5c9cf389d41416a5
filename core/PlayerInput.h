#pragma once
#include <optional>

#include "core/LevelSolver.h"

namespace tf {

class Mover;

// How the player's controller turns the raw axes into at most one move a frame: exactly one
// axis away from 0 picks its direction (any value counts, there is no dead zone); both axes
// or neither pick none.
struct PlayerInput {
  static std::optional<Move> Choose(float vertical, float horizontal);
  // Asks the mover for that step; a refused step changes nothing.
  static void Apply(Mover& mover, Move move);
};

}  // namespace tf
