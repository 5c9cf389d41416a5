#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The promo codes and what each is worth. A code matches only as typed: case, blanks and all,
// byte for byte (the same as unit for unit in the 16-bit form a phone keeps). A text found at
// any of the 200,000-coin positions is worth 200,000; found only elsewhere, 100,000.
struct PromoTable {
  static constexpr size_t kEntries = 208;
  static constexpr int kAmount = 100000;
  static constexpr int kHighAmount = 200000;

  // The coins `text` is worth among `codes` (entry 1 first); 0 when it is none of them.
  static int Amount(const std::vector<std::string>& codes, std::string_view text);
  // Whether entry `number` (1 to 208) is worth 200,000.
  static bool IsHigh(size_t number);
};

}  // namespace tf
