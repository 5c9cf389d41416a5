/*
 * Maps the two axes to a Move, and a Move to the mover's matching step.
 */
#include "core/PlayerInput.h"

#include "core/Mover.h"

namespace tf {

std::optional<Move> PlayerInput::Choose(float vertical, float horizontal) {
  // The exact zero tests exclude diagonals: vertical 0.2 with horizontal -1 matches no line and
  // gives nullopt.
  if (vertical == 0.0f && horizontal < 0.0f) return Move::Left;
  if (vertical == 0.0f && horizontal > 0.0f) return Move::Right;
  if (vertical < 0.0f && horizontal == 0.0f) return Move::Down;
  if (vertical > 0.0f && horizontal == 0.0f) return Move::Up;
  return std::nullopt;
}

void PlayerInput::Apply(Mover& mover, Move move) {
  switch (move) {
    case Move::Left: mover.MoveLeft(); break;
    case Move::Right: mover.MoveRight(); break;
    case Move::Up: mover.MoveUp(); break;
    case Move::Down: mover.MoveDown(); break;
  }
}

}  // namespace tf
