/*
 * Cuts a text at each blank in one pass; the rest after the last blank is always added, so the
 * result is never empty.
 */
#include "rewards/PhrasePieces.h"

namespace tf {

std::vector<std::string> PhrasePieces::Split(std::string_view text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', start)) {
    pieces.emplace_back(text.substr(start, blank - start));
    start = blank + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

}  // namespace tf
