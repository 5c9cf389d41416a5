#pragma once
#include <cstdint>
#include <string_view>

#include "tools/levels/ShapeLimits.h"

namespace tf::levels {

// Where a level stands in the game's run: which family draws it, how hard it should be and how
// big it may be. A pure function of the level's number and the seed, so each level can be
// planned alone.
//
// The run after the lessons: a new family every few dozen levels, the gaps widening as the
// levels grow, until all ten are in play from level 371; a new family's first level is gentle,
// and it draws every other level for a while. Difficulty rises along a smooth curve, in waves of
// ten levels that climb to a hard one, each followed by an easy breather. Boards grow with the
// curve up to the whole box.
struct LevelPlan {
  static constexpr int kFirst = 11;  // the first level drawn; the lessons come before it
  static constexpr int kLast = 500;  // the curve's end; later levels keep its last value

  std::string_view family;
  int target = 0;  // the difficulty score aimed at (LevelDifficulty::score)
  ShapeLimits limits;
  bool introduces = false;  // the family's first level
  bool breather = false;    // an easy one just after a hard one

  // For levels from kFirst on, inside a box of `width` x `height`.
  static LevelPlan For(int number, std::uint64_t seed, int width, int height);

  // The level at which each family after the lessons comes in, in BoardFamily::All order.
  static int Introduction(int family);
};

}  // namespace tf::levels
