#include "tools/levels/LevelGenerator.h"

#include <algorithm>
#include <utility>

#include "core/LevelSolver.h"

namespace tf::levels {

namespace {

constexpr int kMaxSide = 8;
constexpr int kPlays = 400;

}  // namespace

LevelGenerator::LevelGenerator(GeneratorOptions options) : options_(options), random_(options.seed) {}

int LevelGenerator::Tiles() const {
  return options_.tiles > 0 ? options_.tiles : std::max(2, options_.width * options_.height * 4 / 5);
}

std::string LevelGenerator::Problem() const {
  if (options_.width < 1 || options_.width > kMaxSide || options_.height < 1 || options_.height > kMaxSide) {
    return "width and height must be 1 to 8";
  }
  const int box = options_.width * options_.height;
  if (Tiles() < 2 || Tiles() > box) return "tiles must be 2 to width x height (" + std::to_string(box) + ")";
  // A stretch shorter than both sides cannot reach across the box it is meant to fill.
  if (Tiles() < options_.width + options_.height - 1) {
    return "tiles must be at least width + height - 1 (" + std::to_string(options_.width + options_.height - 1) + ") to fill the box";
  }
  if (options_.tries < 1) return "tries must be at least 1";
  return {};
}

// A path through every cell of the box, shuffled by backbite moves: the path's end steps to a
// neighbouring cell and the part of the path between them turns round. Every move keeps a path
// through every cell, and enough of them make it look random.
std::vector<LevelGenerator::Cell> LevelGenerator::CoveringPath() {
  std::vector<Cell> path;
  for (int i = 0; i < options_.height; ++i) {
    for (int k = 0; k < options_.width; ++k) path.push_back({i, i % 2 == 0 ? k : options_.width - 1 - k});
  }
  const int moves = 200 * options_.width * options_.height;
  for (int n = 0; n < moves; ++n) {
    if (random_() % 2 == 0) std::reverse(path.begin(), path.end());
    const Cell end = path.front();
    static constexpr std::pair<int, int> kSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    const auto [di, dj] = kSteps[random_() % 4];
    const Cell next{end.first + di, end.second + dj};
    if (next.first < 0 || next.first >= options_.height || next.second < 0 || next.second >= options_.width) continue;
    const auto at = std::find(path.begin(), path.end(), next);
    std::reverse(path.begin(), at);
  }
  return path;
}

std::vector<std::string> LevelGenerator::RowsOf(const std::vector<Cell>& stretch) const {
  std::vector<std::string> rows(options_.height, std::string(options_.width, '.'));
  for (const Cell& cell : stretch) rows[cell.first][cell.second] = '0';
  rows[stretch.front().first][stretch.front().second] = '1';
  // Rows after the first lose their trailing holes; the first keeps the width, which centres
  // the board.
  for (size_t i = 1; i < rows.size(); ++i) rows[i].erase(rows[i].find_last_not_of('.') + 1);
  return rows;
}

// A stretch of a covering path that touches all four sides of the box, or nothing after a
// few hundred draws.
std::vector<std::string> LevelGenerator::Candidate() {
  const int tiles = Tiles();
  for (int attempt = 0; attempt < 500; ++attempt) {
    const std::vector<Cell> path = CoveringPath();
    const size_t first = random_() % (path.size() - tiles + 1);
    std::vector<Cell> stretch(path.begin() + first, path.begin() + first + tiles);
    if (random_() % 2 == 0) std::reverse(stretch.begin(), stretch.end());
    int top = kMaxSide, bottom = -1, left = kMaxSide, right = -1;
    for (const Cell& cell : stretch) {
      top = std::min(top, cell.first);
      bottom = std::max(bottom, cell.first);
      left = std::min(left, cell.second);
      right = std::max(right, cell.second);
    }
    if (top == 0 && left == 0 && bottom == options_.height - 1 && right == options_.width - 1) return RowsOf(stretch);
  }
  return {};
}

std::vector<std::vector<std::string>> LevelGenerator::Generate(int count) {
  std::vector<std::pair<double, std::vector<std::string>>> levels;
  for (int n = 0; n < count; ++n) {
    std::pair<double, std::vector<std::string>> kept{2.0, {}};
    for (int t = 0; t < options_.tries; ++t) {
      std::vector<std::string> rows = Candidate();
      if (rows.empty()) continue;
      const double forgiveness = Forgiveness(rows, random_);
      if (forgiveness < kept.first) kept = {forgiveness, std::move(rows)};
    }
    if (!kept.second.empty()) levels.push_back(std::move(kept));
  }
  std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::vector<std::string>> result;
  for (auto& level : levels) result.push_back(std::move(level.second));
  return result;
}

double LevelGenerator::Forgiveness(const std::vector<std::string>& rows, std::mt19937_64& random) {
  const LevelProblem board = LevelProblem::FromRows(rows);
  if (!board.error.empty()) return 0.0;
  int won = 0;
  for (int play = 0; play < kPlays; ++play) {
    std::vector<bool> gone(board.tiles.size(), false);
    int at = board.start;
    int left = board.Gems();
    for (; left > 0; --left) {
      gone[at] = true;
      std::vector<int> good, any;
      for (Move move : {Move::Left, Move::Right, Move::Up, Move::Down}) {
        const int next = board.Step(at, move);
        if (next == LevelProblem::kNone || gone[next]) continue;
        any.push_back(next);
        bool onward = false;
        for (Move then : {Move::Left, Move::Right, Move::Up, Move::Down}) {
          const int after = board.Step(next, then);
          onward = onward || (after != LevelProblem::kNone && after != at && !gone[after]);
        }
        if (onward || left == 1) good.push_back(next);
      }
      const std::vector<int>& choices = good.empty() ? any : good;
      if (choices.empty()) break;
      at = choices[random() % choices.size()];
    }
    if (left == 0) ++won;
  }
  return static_cast<double>(won) / kPlays;
}

}  // namespace tf::levels
