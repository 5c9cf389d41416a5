#pragma once
#include <array>
#include <cstdint>
#include <random>

namespace tf {

// Seedable random source that yields the same sequence for a seed on every platform:
// std::mt19937's output is fixed by the C++ standard, and the mapping to ranges is done here
// instead of by the standard distributions, whose algorithms differ between libraries.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 1) : engine_(seed) {}

  // Restarts the sequence: afterwards this yields what RandomSource(seed) would.
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // A sequence no other run shares: 256 bits from the operating system's entropy spread over the
  // whole engine state, so two installs draw the same identifiers or payouts only by chance.
  void SeedFromEntropy() {
    std::random_device entropy;
    std::array<std::uint32_t, 8> words{};
    for (auto& word : words) word = entropy();
    std::seed_seq sequence(words.begin(), words.end());
    engine_.seed(sequence);
  }

  // Uniform integer in [min, maxExclusive); min when maxExclusive <= min. Rejection sampling:
  // draws below the largest multiple of the span that fits in 2^32 are kept and reduced modulo
  // the span, the rest are drawn again, so every value is equally likely.
  int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint64_t limit = kOutputs - kOutputs % span;
    std::uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
  }

  // Uniform in [0, 1): the top 24 bits of one draw, so the result is exact in a float and never 1.
  float Value() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

 private:
  static constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;  // mt19937 yields 32-bit values
  std::mt19937 engine_;
};

}  // namespace tf
