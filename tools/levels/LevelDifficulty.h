#pragma once
#include <string>
#include <vector>

namespace tf::levels {

// How hard a level is, read off the solver's search.
//
// Walk the solver's way through the level. At every step where the cube can go to more than one
// standing tile (a decision), each of them is a choice, and a choice is a trap when SolveFrom
// finds the board lost after it. A trap costs more the later it shows: its depth is the most
// moves a player can make after it before the loss is in plain sight, at most kDeepest. In plain
// sight means the cube is stuck, the standing tiles have come apart, or two of them each have
// one way left in (only one can be the last). A trap weighs 1 + depth / 2, so one seen at once
// weighs 1 and one that hides for kDeepest moves weighs 5. A decision adds its traps' weights
// divided by its choices: the chance that a guess there goes wrong, times what finding out
// costs. The score is the sum over the way, so a longer level with as many wrong turns per
// decision scores higher.
//
// Integers only, so the same rows give the same score on every machine. Costs one SolveFrom per
// choice not taken along the way and a bounded walk per trap: about a millisecond on 8x8.
struct LevelDifficulty {
  static constexpr int kDeepest = 8;

  bool solvable = false;
  int score = 0;           // thousandths: two choices, one a trap seen at once, add 500
  int decisions = 0;       // steps of the way with more than one choice
  int traps = 0;           // choices at those steps that lose the board
  int deepestTrap = -1;    // the most moves any trap hides for; -1 with no trap
  int firstTurnTrap = -1;  // the same for the traps of the very first move

  static LevelDifficulty Of(const std::vector<std::string>& rows);

  // "3.250": the score as the stats print it.
  std::string ScoreText() const;
};

}  // namespace tf::levels
