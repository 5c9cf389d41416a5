#pragma once
#include <cstdint>
#include <vector>

namespace tf {

// Anti-aliasing after the fill: where a pixel's brightness differs enough from its neighbours',
// it is blended with the neighbour across the edge, by how far along the edge's stair step it
// stands (found by walking the edge both ways) or by how much it sticks out of its
// neighbourhood. Flat areas, and the shared edge of two faces of one colour, are left as they
// are, so surfaces stay crisp and no seam shows where triangles meet.
//
// Every pixel depends only on pixels at most kReach rows above and below it, so a band drawn
// with kReach extra rows on each side smooths exactly as the whole frame would.
class EdgeSmoothing {
 public:
  static constexpr int kReach = 4;

  // Rows of a drawn picture, `width` pixels of RGB each: rows [top, bottom) of the frame.
  struct Rows {
    const std::uint8_t* rgb = nullptr;
    int width = 0;
    int top = 0;
    int bottom = 0;
    // When given, for each row held, the columns [begin, end) where anything but the background
    // may have been drawn (two ints a row): beyond them and a pixel's margin the rows are copied
    // as they are.
    const int* spans = nullptr;
  };

  // Rows [from, to) of `out` (a whole frame of `in.width` pixels a row) made from `in`, which
  // must hold those rows and every row of the frame within kReach of them. `scratch` is the
  // caller's, for the brightness of the rows looked at.
  static void Smooth(const Rows& in, std::uint8_t* out, int from, int to, std::vector<std::uint8_t>& scratch);
};

}  // namespace tf
