#include "rewards/PlayerIdentity.h"

#include <string_view>

#include "platform/base/Utf8.h"

namespace tf {
namespace {

// The seven runs of the alphabet, in order. Built from the runs rather than written as one
// literal, so each run can be read against its description.
constexpr std::string_view kDigits = "123456789";
constexpr std::string_view kLatinCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLatinSmall = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kCyrillicCapitals = "ЙЦУКЕНГШЩЗХЇФІВАПРОЛДЖЄЯЧСМИТЬБЮ";
constexpr std::string_view kCyrillicSmall = "йцукенгшщзхїфівапролджєячсмиитьб";  // "и" twice, no "ю"

std::vector<std::string> BuildAlphabet() {
  std::vector<std::string> alphabet;
  for (std::string_view run : {kDigits, kLatinCapitals, kLatinSmall, kDigits, kCyrillicCapitals, kDigits, kCyrillicSmall}) {
    for (size_t at = 0; at < run.size();) {
      const size_t start = at;
      Utf8::Next(run, at);
      alphabet.emplace_back(run.substr(start, at - start));
    }
  }
  return alphabet;
}

}  // namespace

const std::vector<std::string>& PlayerIdentity::Alphabet() {
  static const std::vector<std::string> alphabet = BuildAlphabet();
  return alphabet;
}

}  // namespace tf
