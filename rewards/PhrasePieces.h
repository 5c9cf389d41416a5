#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The words of a language's word text for the task phrase: the pieces between blanks. Every
// blank splits, so two blanks in a row, or a blank at either end, give an empty piece, which
// is a word like any other.
struct PhrasePieces {
  static std::vector<std::string> Split(std::string_view text);
};

}  // namespace tf
