#pragma once

namespace tf {

// The running game's random source (seeded by the session: repeatable in scenario runs).
class Random {
 public:
  // Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
  static int Range(int min, int maxExclusive);
  // Uniform in [0, 1).
  static float Value();
};

}  // namespace tf
