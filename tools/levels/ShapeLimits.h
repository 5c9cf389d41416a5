#pragma once

namespace tf::levels {

// What a family may build: a board inside a box of `width` x `height` cells with `fewest` to
// `most` tiles, the start included. The solver searches at most 64 tiles.
struct ShapeLimits {
  int width = 8;
  int height = 8;
  int fewest = 4;
  int most = 64;
};

}  // namespace tf::levels
