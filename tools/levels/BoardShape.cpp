/*
 * Stores a board as one flat row-major array of marks and answers questions about its outline. Has
 * and Set do the bounds checks, so the other methods can probe neighbours past the edge. Cells
 * feeds the methods that trim, count colours, test for one piece and write rows, while Key chains
 * Turned and Trimmed to compare boards.
 */
#include "tools/levels/BoardShape.h"

#include <algorithm>

#include "core/LevelRow.h"

namespace tf::levels {

// Negative sizes become 0, which gives a grid where Has is false everywhere. The array's size is
// computed from the two clamped members, so they must stay declared before cells_.
BoardShape::BoardShape(int height, int width)
    : height_(std::max(0, height)), width_(std::max(0, width)), cells_(static_cast<size_t>(height_ * width_), 0) {}

BoardShape BoardShape::FromRows(const std::vector<std::string>& rows) {
  std::vector<std::vector<char32_t>> cells;
  int width = 0;
  for (const std::string& row : rows) {
    cells.push_back(LevelRow::Cells(row));
    width = std::max(width, static_cast<int>(cells.back().size()));
  }
  // The longest row sets the width; shorter rows leave empty cells at their right end.
  BoardShape shape(static_cast<int>(rows.size()), width);
  for (size_t i = 0; i < cells.size(); ++i) {
    for (size_t j = 0; j < cells[i].size(); ++j) {
      if (cells[i][j] == U'0' || cells[i][j] == U'1') shape.Set(static_cast<int>(i), static_cast<int>(j));
    }
  }
  return shape;
}

bool BoardShape::Has(int row, int column) const {
  // The column needs its own check: in a grid 3 wide, row 0 column 3 would otherwise read index 3,
  // which is row 1 column 0.
  if (row < 0 || row >= height_ || column < 0 || column >= width_) return false;
  return cells_[static_cast<size_t>(row * width_ + column)] != 0;
}

void BoardShape::Set(int row, int column, bool tile) {
  if (row < 0 || row >= height_ || column < 0 || column >= width_) return;
  cells_[static_cast<size_t>(row * width_ + column)] = tile ? 1 : 0;
}

int BoardShape::Tiles() const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), 1)); }

std::vector<BoardShape::Cell> BoardShape::Cells() const {
  std::vector<Cell> cells;
  for (int i = 0; i < height_; ++i) {
    for (int j = 0; j < width_; ++j) {
      if (Has(i, j)) cells.push_back({i, j});
    }
  }
  return cells;
}

BoardShape BoardShape::Trimmed() const {
  const std::vector<Cell> cells = Cells();
  if (cells.empty()) return {};
  // The bounds start outside the grid on the opposite side, so the first tile replaces all four.
  int top = height_, bottom = -1, left = width_, right = -1;
  for (const Cell& cell : cells) {
    top = std::min(top, cell.row);
    bottom = std::max(bottom, cell.row);
    left = std::min(left, cell.column);
    right = std::max(right, cell.column);
  }
  BoardShape trimmed(bottom - top + 1, right - left + 1);
  for (const Cell& cell : cells) trimmed.Set(cell.row - top, cell.column - left);
  return trimmed;
}

BoardShape BoardShape::Turned(int symmetry) const {
  BoardShape shape = *this;
  if (symmetry >= 4) {
    for (int i = 0; i < height_; ++i) {
      // Reads come from this board and writes go to the copy, so no cell is overwritten before it
      // is read.
      for (int j = 0; j < width_; ++j) shape.Set(i, j, Has(i, width_ - 1 - j));
    }
  }
  for (int turn = 0; turn < symmetry % 4; ++turn) {
    // A quarter turn: row i becomes column (height - 1 - i).
    BoardShape turned(shape.width_, shape.height_);
    for (int i = 0; i < shape.height_; ++i) {
      // In a board 2 high and 3 wide, the tile at row 0 column 2 lands at row 2 column 1 of a
      // board 3 high and 2 wide.
      for (int j = 0; j < shape.width_; ++j) turned.Set(j, shape.height_ - 1 - i, shape.Has(i, j));
    }
    shape = std::move(turned);
  }
  return shape;
}

std::string BoardShape::Key() const {
  std::string least;
  for (int symmetry = 0; symmetry < 8; ++symmetry) {
    const BoardShape form = Turned(symmetry).Trimmed();
    // The width first, so two boxes of the same area but another outline never meet.
    std::string text = std::to_string(form.width_) + ":";
    for (const char cell : form.cells_) text += cell != 0 ? '#' : '.';
    // The first form is taken unconditionally because no text sorts below an empty string. A flat
    // pair of tiles gives "2:##" and "1:##", an upright pair the same two, so both end with the
    // key "1:##".
    if (symmetry == 0 || text < least) least = std::move(text);
  }
  return least;
}

bool BoardShape::Connected() const {
  const std::vector<Cell> cells = Cells();
  // An empty board does not count as connected.
  if (cells.empty()) return false;
  std::vector<char> seen(cells_.size(), 0);
  std::vector<Cell> stack{cells.front()};
  seen[static_cast<size_t>(cells.front().row * width_ + cells.front().column)] = 1;
  size_t reached = 0;
  while (!stack.empty()) {
    const Cell cell = stack.back();
    stack.pop_back();
    ++reached;
    for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      const Cell next{cell.row + step.row, cell.column + step.column};
      if (!Has(next.row, next.column)) continue;
      char& mark = seen[static_cast<size_t>(next.row * width_ + next.column)];
      // Marking on push rather than on pop puts each tile on the stack once, so reached can be
      // compared with the tile count.
      if (mark == 0) {
        mark = 1;
        stack.push_back(next);
      }
    }
  }
  return reached == cells.size();
}

int BoardShape::Balance() const {
  int balance = 0;
  // A full 3 by 3 board has 5 even cells and 4 odd ones, so it gives 1.
  for (const Cell& cell : Cells()) balance += (cell.row + cell.column) % 2 == 0 ? 1 : -1;
  return balance;
}

int BoardShape::Ways(int row, int column) const {
  // The cell itself may be empty; Frames uses that to find doorways in a gap.
  return static_cast<int>(Has(row + 1, column)) + Has(row - 1, column) + Has(row, column + 1) + Has(row, column - 1);
}

std::vector<std::string> BoardShape::Rows(Cell start) const {
  std::vector<std::string> rows(static_cast<size_t>(height_), std::string(static_cast<size_t>(width_), '.'));
  for (const Cell& cell : Cells()) rows[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] = '0';
  // This must follow the '0' pass, which would overwrite the '1'. A start on an empty cell leaves
  // the rows without one.
  if (Has(start.row, start.column)) rows[static_cast<size_t>(start.row)][static_cast<size_t>(start.column)] = '1';
  return rows;
}

}  // namespace tf::levels
