#pragma once
#include <string>
#include <string_view>

namespace tf {

// The word that turns the bonus mode on: four small Latin letters, taken in exactly two forms,
// as it is and with its first letter capitalised.
class BonusCode {
 public:
  explicit BonusCode(std::string word) : word_(std::move(word)) {}

  bool Accepts(std::string_view text) const { return text == word_ || text == Capitalised(); }
  std::string Capitalised() const;
  // The form the settings must give it.
  static bool IsValidWord(std::string_view word);

 private:
  std::string word_;
};

}  // namespace tf
