/*
 * Checks that adding two ints stops at INT_MAX or INT_MIN instead of overflowing.
 */
#include "platform/base/SaturatingAdd.h"

#include <gtest/gtest.h>

#include <climits>

namespace tf {
namespace {

TEST(SaturatingAddTest, StopsAtEitherEndOfIntInsteadOfWrapping) {
  struct Case {
    int count, amount, sum;
  };
  // INT_MIN + INT_MAX is -1, in range, so large operands of opposite sign must not be clamped.
  const Case cases[] = {
      {2, 3, 5},           {INT_MAX - 1, 1, INT_MAX}, {INT_MAX, 1, INT_MAX},     {INT_MAX, INT_MAX, INT_MAX},
      {INT_MAX, -1, INT_MAX - 1}, {INT_MIN, -1, INT_MIN}, {INT_MIN, INT_MAX, -1}, {-5, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.count, c.amount), c.sum) << c.count << " + " << c.amount;
}

}  // namespace
}  // namespace tf
