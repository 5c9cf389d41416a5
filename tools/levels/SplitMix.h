#pragma once
#include <cstdint>

namespace tf::levels {

// SplitMix64's finaliser: nearby inputs give unrelated outputs, the same on every machine.
constexpr std::uint64_t SplitMix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace tf::levels
