#pragma once
#include <string>
#include <vector>

namespace tf::levels {

// The tiles of a board on a grid of cells, without the start: what a family builds, and what
// the near-copy check compares. Row i is the level file's i-th row string, column j its j-th
// character.
class BoardShape {
 public:
  struct Cell {
    int row = 0;
    int column = 0;
    auto operator<=>(const Cell&) const = default;
  };

  BoardShape() = default;
  // Every cell empty.
  BoardShape(int height, int width);
  // The tiles of level rows: every '0' and '1' cell (see LevelRow).
  static BoardShape FromRows(const std::vector<std::string>& rows);

  int height() const { return height_; }
  int width() const { return width_; }
  bool Has(int row, int column) const;
  // A cell outside the grid is ignored, so builders may draw past the edge.
  void Set(int row, int column, bool tile = true);
  int Tiles() const;
  bool Empty() const { return Tiles() == 0; }
  // The tiles in row-major order, the order the solver numbers them in.
  std::vector<Cell> Cells() const;

  // Cut down to the smallest box that holds every tile.
  BoardShape Trimmed() const;
  // One of the square's 8 symmetries: 0 to 3 turn it a quarter turn at a time, 4 to 7 mirror
  // it left to right first.
  BoardShape Turned(int symmetry) const;
  // The same text for two shapes exactly when one is the other turned or mirrored and moved:
  // the least of the 8 trimmed forms. Two levels whose shapes share a key are near-copies,
  // wherever their starts are.
  std::string Key() const;

  // Every tile reaches every other through side-by-side tiles.
  bool Connected() const;
  // Tiles on the chessboard's even cells less those on its odd cells. A way over every tile
  // alternates the colours, so it exists only when this is -1, 0 or 1.
  int Balance() const;
  // The neighbours of a cell that hold tiles.
  int Ways(int row, int column) const;

  // The level rows of the shape with the cube on `start`: '1' there, '0' on every other tile,
  // '.' on empty cells; every row as wide as the grid, so the game centres the board.
  std::vector<std::string> Rows(Cell start) const;

 private:
  int height_ = 0;
  int width_ = 0;
  std::vector<char> cells_;  // row-major, 1 for a tile
};

}  // namespace tf::levels
