#pragma once
#include <iosfwd>

namespace tf {

class GameSession;

// Plays `levels` levels of the running game, from the stored level on, the way a player
// would: the solver's moves go in through the input axes, one at a time, each held until the
// cube starts its step. Expects the "Game" scene to be active. One line per level: level,
// moves, seconds of game time. Returns 0 when every level was won, 1 when one could not be
// (no level file, no solution, a move the board refused, a level that did not end), with one
// line on `err`.
int Autoplay(GameSession& game, int levels, std::ostream& out, std::ostream& err);

}  // namespace tf
