#include "tools/levels/LevelGenerator.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>

#include "core/LevelSolver.h"
#include "platform/base/RandomSource.h"
#include "tools/levels/Lessons.h"
#include "tools/levels/SplitMix.h"

namespace tf::levels {
namespace {

constexpr int kLessons = 10;
constexpr int kMaxSide = 8;
// Shapes drawn per level at most, and how many of them with a way over them are weighed
// against the plan before the nearest is kept.
constexpr int kDraws = 400;
constexpr int kCandidates = 16;
// Starts tried on one shape, and how many that work are weighed.
constexpr int kStartTries = 6;
constexpr int kStartsWeighed = 3;
// A candidate this near the planned score ends the search.
constexpr int kCloseEnough = 250;
// How long a wrong first turn of a "bays" board must hide before it shows.
constexpr int kFirstTurnHides = 2;
// A level this near its planned score (or three tenths of it) is kept without looking further.
constexpr long long kNearEnough = 600;
// How often a level's range of tiles is widened before another family is asked.
constexpr int kWidenings = 4;

// Each level's own random sequence, from the seed and its number.
std::uint32_t LevelSeed(std::uint64_t seed, int number) {
  return static_cast<std::uint32_t>(SplitMix(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(number)) >> 32);
}

// The cells a start may take, in a random order: with one more tile of a colour than of the
// other, a way must start (and end) on that colour.
std::vector<BoardShape::Cell> StartsToTry(const BoardShape& shape, RandomSource& random) {
  std::vector<BoardShape::Cell> starts;
  const int balance = shape.Balance();
  for (const BoardShape::Cell& cell : shape.Cells()) {
    const int colour = (cell.row + cell.column) % 2 == 0 ? 1 : -1;
    if (balance == 0 || balance == colour) starts.push_back(cell);
  }
  for (size_t i = starts.size(); i > 1; --i) std::swap(starts[i - 1], starts[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
  return starts;
}

bool Fits(const BoardShape& shape, const ShapeLimits& limits) {
  const int tiles = shape.Tiles();
  return tiles >= std::max(2, limits.fewest) && tiles <= std::min(LevelProblem::kMaxTiles, limits.most) &&
         shape.width() <= limits.width && shape.height() <= limits.height && std::abs(shape.Balance()) <= 1 && shape.Connected();
}

}  // namespace

LevelGenerator::LevelGenerator(GeneratorOptions options) : options_(std::move(options)) {}

std::string LevelGenerator::Problem() const {
  if (options_.width < 2 || options_.width > kMaxSide || options_.height < 2 || options_.height > kMaxSide) {
    return "the box must be 2 to 8 cells a side";
  }
  if (!options_.family.empty() && BoardFamily::Named(options_.family) == nullptr) {
    return "no family \"" + options_.family + "\"; the families are " + BoardFamily::Names();
  }
  return {};
}

std::vector<GeneratedLevel> LevelGenerator::Generate(int count) {
  shapesSoFar_.clear();
  familiesInPlay_.clear();
  if (options_.family.empty()) return GameRun(count);
  return OneFamily(*BoardFamily::Named(options_.family), count);
}

std::vector<GeneratedLevel> LevelGenerator::GameRun(int count) {
  std::vector<GeneratedLevel> levels;
  const BoardFamily& lessons = BoardFamily::All().front();
  for (int number = 1; number <= count; ++number) {
    if (number <= kLessons) {
      const std::vector<std::string>& rows = Lessons::Boards()[static_cast<size_t>(number - 1)];
      shapesSoFar_.insert(BoardShape::FromRows(rows).Key());
      levels.push_back({rows, lessons.name, LevelDifficulty::Of(rows), BoardShape::FromRows(rows).Key()});
      continue;
    }
    const LevelPlan plan = LevelPlan::For(number, options_.seed, options_.width, options_.height);
    familiesInPlay_.insert(plan.family);
    levels.push_back(DrawNear(number, *BoardFamily::Named(plan.family), plan.limits, plan.target));
  }
  return levels;
}

std::vector<GeneratedLevel> LevelGenerator::OneFamily(const BoardFamily& family, int count) {
  std::vector<GeneratedLevel> levels;
  if (family.build == nullptr) {
    for (int number = 1; number <= std::min(count, kLessons); ++number) {
      const std::vector<std::string>& rows = Lessons::Boards()[static_cast<size_t>(number - 1)];
      levels.push_back({rows, family.name, LevelDifficulty::Of(rows), {}});
    }
    if (count > kLessons) throw std::runtime_error("there are only " + std::to_string(kLessons) + " lessons");
    return levels;
  }
  const int box = std::min(options_.width * options_.height, LevelProblem::kMaxTiles);
  for (int number = 1; number <= count; ++number) {
    // From a dozen tiles (or the box's half) up to the whole box, the last level reaching it.
    const int start = std::min(12, box);
    const int most = start + (box - start) * number / count;
    const ShapeLimits limits{.width = options_.width, .height = options_.height, .fewest = most / 2, .most = most};
    familiesInPlay_ = {family.name};
    levels.push_back(DrawNear(number, family, limits, INT_MAX));
  }
  std::stable_sort(levels.begin(), levels.end(), [](const GeneratedLevel& a, const GeneratedLevel& b) {
    return a.difficulty.score < b.difficulty.score;
  });
  return levels;
}

// Of the first kCandidates shapes that pass, with up to kStartsWeighed working starts each,
// the one whose score is nearest `target`; nothing when no draw passed.
std::optional<GeneratedLevel> LevelGenerator::Draw(int number, const BoardFamily& family, const ShapeLimits& limits, int target) {
  RandomSource random(LevelSeed(options_.seed, number));
  GeneratedLevel best;
  long long bestGap = LLONG_MAX;
  std::string bestKey;
  int candidates = 0;
  const int closeEnough = std::max(kCloseEnough, target / 10);
  for (int draw = 0; draw < kDraws && candidates < kCandidates && bestGap > closeEnough; ++draw) {
    const BoardShape shape = family.build(random, limits).Trimmed();
    if (!Fits(shape, limits)) continue;
    std::string key = shape.Key();
    if (shapesSoFar_.contains(key)) continue;
    int working = 0;
    const std::vector<BoardShape::Cell> starts = StartsToTry(shape, random);
    for (size_t tried = 0; tried < starts.size() && tried < kStartTries && working < kStartsWeighed; ++tried) {
      std::vector<std::string> rows = shape.Rows(starts[tried]);
      const LevelDifficulty difficulty = LevelDifficulty::Of(rows);
      if (!difficulty.solvable) continue;
      if (family.punishesFirstTurn && difficulty.firstTurnTrap < kFirstTurnHides) continue;
      ++working;
      const long long gap = std::llabs(static_cast<long long>(difficulty.score) - target);
      if (gap < bestGap) {
        bestGap = gap;
        best = {std::move(rows), family.name, difficulty, {}};
        bestKey = key;
      }
    }
    if (working > 0) ++candidates;
  }
  if (best.rows.empty()) return std::nullopt;
  best.key = std::move(bestKey);
  return best;
}

// The planned limits first; when the family has no unused shape left there, or none near the
// planned difficulty, a wider range of tiles, and at last the families after it. Of all those
// tried, the nearest to the plan.
GeneratedLevel LevelGenerator::DrawNear(int number, const BoardFamily& family, const ShapeLimits& limits, int target) {
  const std::vector<BoardFamily>& families = BoardFamily::All();
  const size_t first = static_cast<size_t>(&family - families.data());
  const long long nearEnough = target == INT_MAX ? LLONG_MAX : std::max(kNearEnough, target * 3LL / 10);
  std::optional<GeneratedLevel> best;
  long long bestGap = LLONG_MAX;
  for (size_t offset = 0; offset + 1 < families.size() && (!best || bestGap > nearEnough); ++offset) {
    const BoardFamily& tried = families[1 + (first - 1 + offset) % (families.size() - 1)];
    if (offset > 0 && !familiesInPlay_.contains(tried.name)) continue;
    for (int widen = 0; widen <= kWidenings && (!best || bestGap > nearEnough); ++widen) {
      ShapeLimits wider = limits;
      wider.fewest = std::max(4, limits.fewest - 2 * widen);
      wider.most = std::min(LevelProblem::kMaxTiles, limits.most + 4 * widen);
      std::optional<GeneratedLevel> level = Draw(number, tried, wider, target);
      if (!level) continue;
      const long long gap = target == INT_MAX ? 0 : std::llabs(static_cast<long long>(level->difficulty.score) - target);
      if (gap < bestGap) {
        bestGap = gap;
        best = std::move(level);
      }
    }
  }
  if (best) {
    shapesSoFar_.insert(best->key);
    return std::move(*best);
  }
  throw std::runtime_error("level " + std::to_string(number) + ": no " + std::string(family.name) + " board with " +
                           std::to_string(limits.fewest) + " to " + std::to_string(limits.most) + " tiles in " +
                           std::to_string(limits.width) + "x" + std::to_string(limits.height) + " after " +
                           std::to_string(kDraws) + " draws, nor in a wider range or another family");
}

}  // namespace tf::levels
