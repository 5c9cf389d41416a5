#pragma once
#include <string_view>
#include <vector>

#include "platform/base/RandomSource.h"
#include "tools/levels/BoardShape.h"
#include "tools/levels/ShapeLimits.h"

namespace tf::levels {

// A kind of board: its name in the files and the stats, and how one is drawn.
struct BoardFamily {
  using Builder = BoardShape (*)(RandomSource& random, const ShapeLimits& limits);

  std::string_view name;
  std::string_view about;  // one line for the tool's help
  // Draws a shape inside the limits' box; it may come out empty, split, too big or too small,
  // or with no way over it, and the generator then draws again. Null for the lessons, which
  // are never drawn.
  Builder build = nullptr;
  // The start must sit where a wrong first turn loses the board, and not at once.
  bool punishesFirstTurn = false;

  // The lessons first, then the rest in the order the game's run introduces them.
  static const std::vector<BoardFamily>& All();
  // Null for a name no family has.
  static const BoardFamily* Named(std::string_view name);
  // "holes, rings, ...": every name, for messages.
  static std::string Names();
};

}  // namespace tf::levels
