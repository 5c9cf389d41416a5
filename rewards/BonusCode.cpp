/*
 * Checks a code word's shape and builds its capitalised form, changing only a first letter from a
 * to z: "abcd" gives "Abcd".
 */
#include "rewards/BonusCode.h"

#include <algorithm>

namespace tf {

std::string BonusCode::Capitalised() const {
  std::string form = word_;
  if (!form.empty() && form[0] >= 'a' && form[0] <= 'z') form[0] = static_cast<char>(form[0] - 'a' + 'A');
  return form;
}

bool BonusCode::IsValidWord(std::string_view word) {
  return word.size() == 4 && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace tf
