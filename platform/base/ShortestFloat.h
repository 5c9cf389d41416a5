#pragma once
#include <charconv>

namespace tf {

// The double whose shortest text equals the float's shortest text, so 0.6f prints as 0.6 and
// not as 0.6000000238418579 wherever a float is written out as JSON.
inline double ShortestFloat(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

}  // namespace tf
