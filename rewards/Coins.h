#pragma once
#include "platform/base/SaturatingAdd.h"

namespace tf {

// Sums of stored coin counts: a count that would pass the largest integer stays there, so a
// lucky player's balance never wraps round to a debt.
struct Coins {
  static int Add(int count, int amount) { return SaturatingAdd(count, amount); }
};

}  // namespace tf
