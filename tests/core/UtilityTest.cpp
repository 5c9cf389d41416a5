/*
 * Checks rounding of single floats against a table, then the vector versions, which round each
 * component the same way.
 */
#include "core/Utility.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(UtilityTest, RoundsHalvesToEvenAndTheRestAwayFromZeroInSinglePrecision) {
  struct Case {
    float in;
    float out;
  };
  // EXPECT_EQ compares these floats with ==, where -0.0f equals 0.0f, so the sign of a zero result
  // is not checked.
  const Case cases[] = {
      {2.5f, 2.0f},   {3.5f, 4.0f},   {-2.5f, -2.0f}, {-3.5f, -4.0f}, {1.2f, 1.0f},  {-1.7f, -2.0f},
      {0.5f, 0.0f},   {-0.5f, -0.0f}, {1.5f, 2.0f},   {-1.5f, -2.0f}, {0.0f, 0.0f},  {7.0f, 7.0f},
      {0.49999997f, 1.0f},  // 0.49999997f + 0.5f is 1.0f
      {-0.49999997f, -1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utility::Round(c.in), c.out) << c.in;
  }
  EXPECT_EQ(Utility::Vector3Round(Vector3(2.5f, -1.7f, 0.49999997f)), Vector3(2.0f, -2.0f, 1.0f));
  EXPECT_EQ(Utility::Vector2Round(Vector2(3.5f, -3.5f)), Vector2(4.0f, -4.0f));
}

}  // namespace
}  // namespace tf
