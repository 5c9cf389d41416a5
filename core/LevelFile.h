#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tf {

// Where the board readers find the current level: the stored index "Level" (0 on a fresh
// install) names the resource "Level" + (index + 1).
struct LevelFile {
  static int StoredLevel();
  static std::string ResourceName(int storedLevel);

  // The most rows, and cells in a row, a board may have unless the settings say otherwise
  // ("board.largestSide"): far past what a phone frames, and short of what takes seconds to
  // build or memory the game does not have.
  static constexpr int kLargestSide = 64;
  // Whether no side of the rows is longer than `largestSide`.
  static bool Fits(const std::vector<std::string>& rows, int largestSide);

  // The centre offset of n cells 1 unit apart: (n - 1) / 2, so 5 gives 2 and 4 gives 1.5.
  static float Centre(int n) { return n % 2 != 0 ? static_cast<float>(n / 2) : static_cast<float>(n / 2) - 0.5f; }
};

}  // namespace tf
