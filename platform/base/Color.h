#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tf {

// A colour with float channels from 0 to 1, as materials and controls hold it.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  bool operator==(const Color&) const = default;

  // Channels as bytes 0..255, rounded to nearest.
  std::array<std::uint8_t, 4> ToBytes() const {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(r), byte(g), byte(b), byte(a)};
  }
};

}  // namespace tf
