#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levels/BoardFamily.h"
#include "tools/levels/LevelDifficulty.h"
#include "tools/levels/LevelPlan.h"

namespace tf::levels {

struct GeneratorOptions {
  std::uint64_t seed = 1;
  std::string family;  // empty: the game's run of levels; else levels of that family only
  int width = 8;       // the box every board fits, 2 to 8 a side
  int height = 8;
};

struct GeneratedLevel {
  std::vector<std::string> rows;
  std::string_view family;
  LevelDifficulty difficulty;
  std::string key;  // BoardShape::Key of its tiles
};

// Makes levels the solver has proved can be won, the start included: a family draws a shape,
// the shape is checked (one piece, inside the box, not a near-copy of an earlier level), and
// starts are tried until the solver finds a way from one. Each level is drawn from its own
// random sequence, taken from the seed and its number, and uses the earlier levels only to
// stay clear of their shapes: the first n levels of a run are the same whatever the count, and
// the same options give the same levels on every machine.
//
// The game's run (no family): levels 1 to 10 are the lessons; from 11 on LevelPlan says which
// family draws each, how hard it should be and how big it may be, and of a few candidates
// the one nearest the planned difficulty is kept. One family: `count` levels of it, growing
// from small boards to the whole box, easiest first.
class LevelGenerator {
 public:
  explicit LevelGenerator(GeneratorOptions options);

  // Why the options cannot work (a box outside 2 to 8, a family no one knows), or empty.
  std::string Problem() const;

  // Levels 1 to `count`. Throws std::runtime_error naming the level when none could be drawn
  // within its limits (a box too small for the family, for one).
  std::vector<GeneratedLevel> Generate(int count);

 private:
  std::optional<GeneratedLevel> Draw(int number, const BoardFamily& family, const ShapeLimits& limits, int target);
  GeneratedLevel DrawNear(int number, const BoardFamily& family, const ShapeLimits& limits, int target);
  std::vector<GeneratedLevel> GameRun(int count);
  std::vector<GeneratedLevel> OneFamily(const BoardFamily& family, int count);

  GeneratorOptions options_;
  std::set<std::string> shapesSoFar_;  // BoardShape keys of the levels made so far
  std::set<std::string_view, std::less<>> familiesInPlay_;  // those the run has brought in
};

}  // namespace tf::levels
