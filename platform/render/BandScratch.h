#pragma once
#include <cstdint>
#include <vector>

namespace tf {

// What one drawing thread keeps between the bands it draws: the band's depths, and its pixels
// (with a few rows above and below) before its edges are smoothed into the frame.
struct BandScratch {
  std::vector<float> depth;
  std::vector<std::uint8_t> rgb;
  std::vector<std::uint8_t> luma;  // the smoothing's
  std::vector<int> spans;          // per row, the columns where items were drawn
};

}  // namespace tf
