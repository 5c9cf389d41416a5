/*
 * Values a typed code by where it stands in the list.
 */
#include "rewards/PromoTable.h"

#include <algorithm>
#include <array>

namespace tf {
namespace {

constexpr std::array<size_t, 15> kHighEntries = {13, 36, 38, 39, 40, 137, 184, 185, 186, 187, 188, 189, 206, 207, 208};

}  // namespace

bool PromoTable::IsHigh(size_t number) {
  return std::find(kHighEntries.begin(), kHighEntries.end(), number) != kHighEntries.end();
}

int PromoTable::Amount(const std::vector<std::string>& codes, std::string_view text) {
  int amount = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] != text) continue;
    // Entries count from 1, so index 12 is entry 13. A high match ends the search; a plain one
    // goes on, as the same text may recur at a high position.
    if (IsHigh(i + 1)) return kHighAmount;
    amount = kAmount;
  }
  return amount;
}

}  // namespace tf
