/*
 * Pins down the random source: the exact numbers for given seeds, the bounds and evenness of its
 * integer and float draws, and seeding from the system's entropy. A draw moves the generator's
 * state on, so results depend on the seed and on the calls made before. All tests but the last run
 * from fixed seeds, so their statistical checks come out the same on each run.
 */
#include "platform/base/RandomSource.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace tf {
namespace {

// Recorded once from this implementation; any change here breaks replays of seeded runs.
TEST(RandomTest, FixedSeedsGiveFixedSequences) {
  struct Case {
    std::uint32_t seed;
    std::vector<int> small;  // Range(0, 100)
    std::vector<int> wide;   // Range(-1e9, 2e9)
    std::vector<float> values;
  };
  const std::vector<Case> cases = {
      {1, {45, 39, 24, 68, 63, 13}, {298508491, -369688241, 13994432}, {0.092338562f, 0.396580696f, 0.186260164f}},
      {42, {42, 67, 76, 14, 26, 35}, {1571218620, 1563451924, -329905050}, {0.445832729f, 0.155994475f, 0.0999748707f}},
  };
  // One generator serves the three lists in turn, so the later numbers hold only after the six
  // small and three wide draws.
  for (const Case& c : cases) {
    RandomSource random(c.seed);
    for (int expected : c.small) EXPECT_EQ(random.Range(0, 100), expected) << "seed " << c.seed;
    for (int expected : c.wide) EXPECT_EQ(random.Range(-1000000000, 2000000000), expected) << "seed " << c.seed;
    for (float expected : c.values) EXPECT_EQ(random.Value(), expected) << "seed " << c.seed;
  }
}

TEST(RandomTest, SeedRestartsTheSequence) {
  RandomSource reseeded;
  RandomSource fresh(7);
  RandomSource byDefault;
  RandomSource one(1);
  // Five draws move the state on first, so that Seed must really put it back. A source made
  // without a seed must match seed 1.
  for (int i = 0; i < 5; ++i) reseeded.Range(0, 10);
  reseeded.Seed(7);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(reseeded.Range(0, 1000), fresh.Range(0, 1000));
    EXPECT_EQ(byDefault.Range(0, 1000), one.Range(0, 1000));
  }
}

TEST(RandomTest, RangeStaysInBoundsAndReachesEveryValueOfSmallRanges) {
  struct Case {
    int min;
    int max;
  };
  const std::vector<Case> cases = {
      {0, 1}, {0, 2}, {-3, 4}, {5, 11}, {INT_MAX - 3, INT_MAX}, {INT_MIN, INT_MIN + 4},
  };
  RandomSource random(3);
  for (const Case& c : cases) {
    std::set<int> seen;
    // max is excluded. The widest range here has 7 values, so 2000 draws practically cannot miss
    // one.
    for (int i = 0; i < 2000; ++i) {
      const int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    EXPECT_EQ(static_cast<std::int64_t>(seen.size()), static_cast<std::int64_t>(c.max) - c.min)
        << "[" << c.min << ", " << c.max << ")";
  }
}

TEST(RandomTest, FullIntRangeStaysInBounds) {
  RandomSource random(9);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    const int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_NE(value, INT_MAX);
    negative = negative || value < 0;
    positive = positive || value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, DegenerateRangeGivesMin) {
  struct Case {
    int min;
    int max;
  };
  // With max at or below min there is nothing to draw from; {INT_MAX, INT_MIN} also has a
  // difference that overflows int.
  const std::vector<Case> cases = {{5, 5}, {5, 4}, {0, -10}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
  RandomSource random;
  for (const Case& c : cases) EXPECT_EQ(random.Range(c.min, c.max), c.min) << c.min << ", " << c.max;
}

// A span of 3 * 2^30: plain modulo would put half the draws in the lowest third.
TEST(RandomTest, HugeSpansAreNotBiasedTowardsLowValues) {
  const int min = -1610612736;
  const int max = 1610612736;
  const std::int64_t third = std::int64_t{1} << 30;
  RandomSource random(5);
  int low = 0;
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) {
    // third is 64-bit, so the sum is too: the bound is -536870912. Modulo of 32-bit draws would
    // fold the top 2^30 values onto this third, giving 1/2 against 1/3, far beyond the 0.02
    // allowed.
    if (random.Range(min, max) < min + third) ++low;
  }
  EXPECT_NEAR(static_cast<double>(low) / draws, 1.0 / 3.0, 0.02);
}

TEST(RandomTest, ValueIsInTheUnitIntervalAndSpreadOverIt) {
  RandomSource random(11);
  double sum = 0.0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    sum += value;
  }
  // The mean of 20000 even draws strays by about 0.002, so 0.01 leaves ample room.
  EXPECT_NEAR(sum / draws, 0.5, 0.01);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Two installs must not draw alike: 256 bits of the system's entropy each.
TEST(RandomTest, EntropySeedsDifferFromRunToRunAndFromEveryFixedSeed) {
  auto firstDraws = [](RandomSource& random) {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(random.Range(0, 1 << 30));
    return draws;
  };
  RandomSource a, b, fixed(1);
  a.SeedFromEntropy();
  b.SeedFromEntropy();
  // Kept in a variable, since a second call would go on from where a stopped. The three sources
  // start alike on seed 1, so without the entropy the lists would be equal.
  const std::vector<int> drawsA = firstDraws(a);
  EXPECT_NE(drawsA, firstDraws(b));
  EXPECT_NE(drawsA, firstDraws(fixed));
}

}  // namespace
}  // namespace tf
