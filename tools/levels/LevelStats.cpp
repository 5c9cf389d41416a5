/*
 * Measures every level in a folder and prints the result as a table and a bar chart. Of reads the
 * files in number order and gives each a row, with a problem text when the file is bad or the
 * board cannot be won. Print takes those rows as they come, so the order from Of is what makes the
 * chart a curve along the run.
 */
#include "tools/levels/LevelStats.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "tools/levels/BoardShape.h"
#include "tools/levels/LevelFileCheck.h"
#include "tools/levels/LevelFolder.h"

namespace tf::levels {
namespace {

constexpr int kPerBar = 10;
constexpr int kBarWidth = 50;

// The values pass through C varargs, so strings must come as c_str(), and a line is cut at 255
// characters.
std::string Format(const char* format, auto... values) {
  char line[256];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

}  // namespace

std::vector<LevelStats::Row> LevelStats::Of(const std::filesystem::path& folder) {
  const std::map<long long, std::string> families = LevelFolder::Families(folder);
  std::vector<Row> rows;
  for (const std::filesystem::path& file : LevelFolder::LevelFiles(folder)) {
    Row row;
    row.number = LevelFolder::NumberOf(file);
    const auto family = families.find(row.number);
    row.family = family == families.end() ? "-" : family->second;
    const LevelFileCheck check = LevelFileCheck::Read(file);
    row.problem = check.problem;
    if (row.problem.empty()) {
      // Only rows that passed the check are measured; a bad file keeps the default score of 0.
      row.tiles = BoardShape::FromRows(check.rows).Tiles();
      row.difficulty = LevelDifficulty::Of(check.rows);
      if (!row.difficulty.solvable) row.problem = "no way to take every gem";
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Returns false when at least one row has a problem, after printing the whole report.
bool LevelStats::Print(const std::vector<Row>& rows, std::ostream& out) {
  bool allGood = true;
  out << "level   tiles  family     score  decisions  traps  deepest\n";
  for (const Row& row : rows) {
    if (!row.problem.empty()) {
      out << Format("%-7lld %s\n", row.number, row.problem.c_str());
      allGood = false;
      continue;
    }
    const LevelDifficulty& d = row.difficulty;
    out << Format("%-7lld %5d  %-9s %6s  %9d  %5d  %7d\n", row.number, row.tiles, row.family.c_str(), d.ScoreText().c_str(),
                  d.decisions, d.traps, d.deepestTrap);
  }

  // The curve: the mean score of each ten levels as a bar, the hardest of them as a '|'.
  int highest = 1;
  // Starting from 1 keeps the divisions below from dividing by zero when no level scores.
  for (const Row& row : rows) highest = std::max(highest, row.difficulty.score);
  out << "\ndifficulty, " << kPerBar << " levels a bar (# mean, | hardest; full width " << Format("%d.%03d", highest / 1000, highest % 1000)
      << ")\n";
  // Groups go by position, not by number, so gaps in the numbering do not leave empty bars; the
  // last group may be shorter and is averaged over its own size.
  for (size_t first = 0; first < rows.size(); first += kPerBar) {
    const size_t last = std::min(rows.size(), first + kPerBar);
    long long sum = 0;
    int hardest = 0;
    for (size_t i = first; i < last; ++i) {
      sum += rows[i].difficulty.score;
      hardest = std::max(hardest, rows[i].difficulty.score);
    }
    const int mean = static_cast<int>(sum / static_cast<long long>(last - first));
    // One cell more than the bar's width, because the hardest level of all puts its mark at index
    // 50.
    std::string bar(kBarWidth + 1, ' ');
    // With a highest of 9000, a mean of 4500 fills 25 cells and a hardest of 6000 marks index 33.
    // The hardest is never below the mean, so the mark never covers a '#'.
    const int filled = mean * kBarWidth / highest;
    std::fill(bar.begin(), bar.begin() + filled, '#');
    bar[static_cast<size_t>(hardest * kBarWidth / highest)] = '|';
    while (!bar.empty() && bar.back() == ' ') bar.pop_back();
    out << Format("%4lld-%-4lld ", rows[first].number, rows[last - 1].number) << bar << "\n";
  }
  return allGood;
}

}  // namespace tf::levels
