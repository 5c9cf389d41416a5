#pragma once
#include <cstdint>

namespace tf {

// One pixel's colour as the framebuffer stores it.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

}  // namespace tf
