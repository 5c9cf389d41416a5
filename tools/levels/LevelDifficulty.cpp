#include "tools/levels/LevelDifficulty.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>

#include "core/LevelSolver.h"

namespace tf::levels {
namespace {

using Mask = std::uint64_t;

constexpr Mask Bit(int tile) { return Mask{1} << tile; }

// Past this many positions looked at, a trap counts as hidden for the rest of its depth: only
// wide open boards get here, and there a wrong turn does hide.
constexpr int kLookBudget = 4096;

// What a player sees without searching: the cube has nowhere to go, the tiles still standing
// no longer hang together, or two of them have one way in each, and only one can be the last.
bool PlainlyLost(const LevelProblem& board, int at, Mask standing) {
  if (standing == 0) return false;
  const Mask entries = board.neighbours[at] & standing;
  if (entries == 0) return true;
  Mask reached = entries & (~entries + 1);
  for (Mask frontier = reached; frontier != 0;) {
    Mask next = 0;
    for (; frontier != 0; frontier &= frontier - 1) next |= board.neighbours[std::countr_zero(frontier)];
    frontier = next & standing & ~reached;
    reached |= frontier;
  }
  if (reached != standing) return true;
  int deadEnds = 0;
  for (Mask rest = standing; rest != 0; rest &= rest - 1) {
    const int tile = std::countr_zero(rest);
    const int ways = std::popcount(board.neighbours[tile] & (standing | Bit(at)));
    if (ways <= 1 && ++deadEnds > 1) return true;
  }
  return false;
}

// The most moves a player can still make from a lost board before the loss is plain, at most
// `left`. `looked` counts positions against kLookBudget.
int HiddenFor(const LevelProblem& board, int at, Mask standing, int left, int& looked) {
  if (left == 0 || PlainlyLost(board, at, standing)) return 0;
  if (++looked > kLookBudget) return left;
  int most = 0;
  for (Mask options = board.neighbours[at] & standing; options != 0 && most < left; options &= options - 1) {
    const int next = std::countr_zero(options);
    most = std::max(most, 1 + HiddenFor(board, next, standing & ~Bit(next), left - 1, looked));
  }
  return most;
}

}  // namespace

LevelDifficulty LevelDifficulty::Of(const std::vector<std::string>& rows) {
  LevelDifficulty result;
  const LevelProblem board = LevelProblem::FromRows(rows);
  if (!board.error.empty()) return result;
  int at = board.start;
  Mask standing = board.All() & ~Bit(at);
  const std::optional<std::vector<Move>> way = SolveFrom(board, at, standing);
  if (!way) return result;
  result.solvable = true;
  for (size_t step = 0; step < way->size(); ++step) {
    const Mask choices = board.neighbours[at] & standing;
    const int next = board.Step(at, (*way)[step]);
    const int count = std::popcount(choices);
    if (count > 1) {
      ++result.decisions;
      int halves = 0;  // the step's trap weights, in halves
      for (Mask other = choices & ~Bit(next); other != 0; other &= other - 1) {
        const int choice = std::countr_zero(other);
        const Mask after = standing & ~Bit(choice);
        if (SolveFrom(board, choice, after)) continue;
        int looked = 0;
        const int depth = HiddenFor(board, choice, after, kDeepest, looked);
        ++result.traps;
        halves += 2 + depth;
        result.deepestTrap = std::max(result.deepestTrap, depth);
        if (step == 0) result.firstTurnTrap = std::max(result.firstTurnTrap, depth);
      }
      result.score += halves * 500 / count;
    }
    standing &= ~Bit(next);
    at = next;
  }
  return result;
}

std::string LevelDifficulty::ScoreText() const {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%03d", score / 1000, score % 1000);
  return text;
}

}  // namespace tf::levels
