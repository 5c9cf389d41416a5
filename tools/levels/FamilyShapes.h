#pragma once
#include "platform/base/RandomSource.h"
#include "tools/levels/BoardShape.h"
#include "tools/levels/ShapeLimits.h"

namespace tf::levels {

// The builders of the families (BoardFamily). Each draws its sizes from `random` and builds
// inside the limits' box, aiming at the limits' tiles; none promises a way over the board, a
// count inside the limits or even one piece: the generator checks all of it and draws again.
struct FamilyShapes {
  static BoardShape Holes(RandomSource& random, const ShapeLimits& limits);
  static BoardShape Rings(RandomSource& random, const ShapeLimits& limits);
  static BoardShape Stairs(RandomSource& random, const ShapeLimits& limits);
  static BoardShape Crosses(RandomSource& random, const ShapeLimits& limits);
  static BoardShape Spirals(RandomSource& random, const ShapeLimits& limits);
  static BoardShape Combs(RandomSource& random, const ShapeLimits& limits);
  static BoardShape Diamonds(RandomSource& random, const ShapeLimits& limits);
  static BoardShape Islands(RandomSource& random, const ShapeLimits& limits);
  static BoardShape Frames(RandomSource& random, const ShapeLimits& limits);
  static BoardShape Bays(RandomSource& random, const ShapeLimits& limits);

  // Up to `edits` single-tile changes on the edge of the shape, each adding a tile beside the
  // board or taking away one that does not split it: the same plan drawn twice rarely looks
  // the same.
  static void Roughen(BoardShape& shape, RandomSource& random, int edits);
};

}  // namespace tf::levels
