#pragma once
#include <limits>

namespace tf {

// A sum that stops at the largest or smallest int instead of overflowing: a stored counter
// (gems, levels, coins) at the top of int stays there rather than wrapping round to a negative.
inline int SaturatingAdd(int count, int amount) {
  int sum = 0;
  if (!__builtin_add_overflow(count, amount, &sum)) return sum;
  return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace tf
