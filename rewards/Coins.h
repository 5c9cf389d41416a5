#pragma once
#include <limits>

namespace tf {

// Sums of stored coin counts: a count that would pass the largest integer stays there, so a
// lucky player's balance never wraps round to a debt.
struct Coins {
  static int Add(int count, int amount) {
    const long long sum = static_cast<long long>(count) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
  }
};

}  // namespace tf
