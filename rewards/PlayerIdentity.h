#pragma once
#include <string>
#include <vector>

namespace tf {

// The programme's player identifier: 41 characters, each drawn independently and uniformly by
// position from a fixed alphabet of 143 characters (digits, Latin and Cyrillic letters, in
// seven runs; a digit stands three times in it, the small Cyrillic "и" twice).
struct PlayerIdentity {
  static constexpr int kLength = 41;
  static constexpr int kAlphabetSize = 143;

  // The alphabet, one UTF-8 character per entry, in its fixed order.
  static const std::vector<std::string>& Alphabet();
};

}  // namespace tf
