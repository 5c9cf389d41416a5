#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tf::levels {

struct GeneratorOptions {
  int width = 6;       // cells across a row, 1 to 8
  int height = 5;      // rows, 1 to 8
  int tiles = 0;       // tiles per level, start included; 0 picks about four fifths of the box
  int tries = 12;      // candidates drawn per level; the least forgiving one is kept
  std::uint64_t seed = 1;
};

// Makes levels that are solvable by construction: a random path through every cell of the box
// is drawn, a stretch of it becomes the level (its first cell the start), and the cells off the
// stretch become holes. The same options and seed always give the same levels.
class LevelGenerator {
 public:
  explicit LevelGenerator(GeneratorOptions options);

  // Why the options cannot work (a box too big or too small for the tiles), or empty.
  std::string Problem() const;

  // `count` levels as rows in the cell view, easiest first. Each fills the whole box: its
  // first row runs the full width and touches both ends of the box's span of rows.
  std::vector<std::vector<std::string>> Generate(int count);

  // The share of random plays that take every gem, from 0 to 1; the player in these plays
  // never steps onto a tile that leads nowhere unless it holds the last gem.
  static double Forgiveness(const std::vector<std::string>& rows, std::mt19937_64& random);

 private:
  using Cell = std::pair<int, int>;  // row, column

  int Tiles() const;
  std::vector<Cell> CoveringPath();
  std::vector<std::string> Candidate();
  std::vector<std::string> RowsOf(const std::vector<Cell>& stretch) const;

  GeneratorOptions options_;
  std::mt19937_64 random_;
};

}  // namespace tf::levels
