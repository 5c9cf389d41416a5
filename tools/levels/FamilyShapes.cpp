#include "tools/levels/FamilyShapes.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tf::levels {
namespace {

using Cell = BoardShape::Cell;

// Draws go through RandomSource::Range only: the standard distributions differ between
// libraries, and a level set must come out the same everywhere.
int Between(RandomSource& random, int low, int high) { return random.Range(low, high + 1); }
bool Chance(RandomSource& random, int percent) { return random.Range(0, 100) < percent; }

struct Size {
  int width = 0;
  int height = 0;
};

// A box at least `least` cells a side whose `fill` percent of cells falls within the limits'
// tiles, each such box as likely as any other; nothing when none fits.
std::optional<Size> DrawSize(RandomSource& random, const ShapeLimits& limits, int least, int fill) {
  std::vector<Size> sizes;
  for (int height = least; height <= limits.height; ++height) {
    for (int width = least; width <= limits.width; ++width) {
      const int tiles = width * height * fill / 100;
      if (tiles >= limits.fewest && tiles <= limits.most) sizes.push_back({width, height});
    }
  }
  if (sizes.empty()) return std::nullopt;
  return sizes[static_cast<size_t>(random.Range(0, static_cast<int>(sizes.size())))];
}

void Fill(BoardShape& shape, int top, int left, int height, int width, bool tile = true) {
  for (int i = top; i < top + height; ++i) {
    for (int j = left; j < left + width; ++j) shape.Set(i, j, tile);
  }
}

// The cells of the shape's grid that pass `keep`, in row-major order.
template <typename Keep>
std::vector<Cell> CellsWhere(const BoardShape& shape, Keep keep) {
  std::vector<Cell> cells;
  for (int i = 0; i < shape.height(); ++i) {
    for (int j = 0; j < shape.width(); ++j) {
      if (keep(i, j)) cells.push_back({i, j});
    }
  }
  return cells;
}

Cell Pick(RandomSource& random, const std::vector<Cell>& cells) {
  return cells[static_cast<size_t>(random.Range(0, static_cast<int>(cells.size())))];
}

// The turtle of the spiral: right, down, left, up.
constexpr Cell kTurns[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace

BoardShape FamilyShapes::Holes(RandomSource& random, const ShapeLimits& limits) {
  const std::optional<Size> size = DrawSize(random, limits, 3, 92);
  if (!size) return {};
  BoardShape shape(size->height, size->width);
  Fill(shape, 0, 0, size->height, size->width);
  const int holes = Between(random, 1, std::max(1, size->width * size->height / 12));
  for (int n = 0; n < holes; ++n) shape.Set(random.Range(0, size->height), random.Range(0, size->width), false);
  return shape;
}

BoardShape FamilyShapes::Rings(RandomSource& random, const ShapeLimits& limits) {
  const std::optional<Size> size = DrawSize(random, limits, 4, 65);
  if (!size) return {};
  const auto [width, height] = *size;
  BoardShape shape(height, width);
  Fill(shape, 0, 0, height, width);
  // Each side one or two tiles thick, around a hole of at least one cell.
  const int top = Between(random, 1, 2), left = Between(random, 1, 2);
  const int bottom = std::min(Between(random, 1, 2), height - top - 1);
  const int right = std::min(Between(random, 1, 2), width - left - 1);
  Fill(shape, top, left, height - top - bottom, width - left - right, false);
  Roughen(shape, random, Between(random, 0, 2));
  return shape;
}

BoardShape FamilyShapes::Stairs(RandomSource& random, const ShapeLimits& limits) {
  for (int attempt = 0; attempt < 40; ++attempt) {
    const int rowWidth = Between(random, 2, 5);
    // A step of one row needs an even width: rows of odd width all starting on one colour
    // would leave more tiles of it than any way can cross.
    const int rowsPerStep = rowWidth % 2 == 1 ? 2 : Between(random, 1, 2);
    const bool turnsBack = Chance(random, 40);
    const int rows = Between(random, 3, limits.height);
    std::vector<int> shifts;
    for (int i = 0; i < rows; ++i) {
      const int step = i / rowsPerStep;
      const int turn = (rows - 1) / rowsPerStep / 2;
      shifts.push_back(turnsBack && step > turn ? 2 * turn - step : step);
    }
    const int least = *std::min_element(shifts.begin(), shifts.end());
    for (int& shift : shifts) shift -= least;
    const int span = rowWidth + *std::max_element(shifts.begin(), shifts.end());
    const int tiles = rowWidth * rows;
    if (span > limits.width || tiles < limits.fewest || tiles > limits.most) continue;
    BoardShape shape(rows, span);
    for (int i = 0; i < rows; ++i) Fill(shape, i, shifts[static_cast<size_t>(i)], 1, rowWidth);
    return shape;
  }
  return {};
}

BoardShape FamilyShapes::Crosses(RandomSource& random, const ShapeLimits& limits) {
  const std::optional<Size> size = DrawSize(random, limits, 5, 55);
  if (!size) return {};
  const auto [width, height] = *size;
  const int across = Between(random, 2, std::min(3, height - 2));  // rows of the bar along x
  const int down = Between(random, 2, std::min(3, width - 2));     // columns of the bar along z
  BoardShape shape(height, width);
  Fill(shape, Between(random, 1, height - across - 1), 0, across, width);
  Fill(shape, 0, Between(random, 1, width - down - 1), height, down);
  return shape;
}

BoardShape FamilyShapes::Spirals(RandomSource& random, const ShapeLimits& limits) {
  const int corridor = Between(random, 1, 2);
  const std::optional<Size> size = DrawSize(random, limits, 2 * corridor + 2, corridor == 1 ? 55 : 75);
  if (!size) return {};
  const auto [width, height] = *size;
  BoardShape shape(height, width);
  // Walls one cell thick: each stretch of the corridor is a corridor and a wall shorter than
  // the one two turns before, and the first three run the whole way round.
  const int pitch = corridor + 1;
  Cell at{0, 0};
  for (int stretch = 0;; ++stretch) {
    const int length = (stretch % 2 == 0 ? width : height) - corridor - (stretch == 0 ? 0 : pitch * ((stretch - 1) / 2));
    if (length <= 0) break;
    const Cell turn = kTurns[stretch % 4];
    for (int n = 0; n <= length; ++n) Fill(shape, at.row + turn.row * n, at.column + turn.column * n, corridor, corridor);
    at = {at.row + turn.row * length, at.column + turn.column * length};
  }
  if (corridor == 2) Roughen(shape, random, Between(random, 0, 1));
  return shape;
}

BoardShape FamilyShapes::Combs(RandomSource& random, const ShapeLimits& limits) {
  const int spine = Between(random, 1, 2);
  const bool bothSides = limits.height >= spine + 4 && Chance(random, 35);
  const int longest = bothSides ? (limits.height - spine) / 2 : limits.height - spine;
  if (longest < 1) return {};
  const int width = Between(random, std::min(4, limits.width), limits.width);
  const int spineRow = bothSides ? longest : 0;
  BoardShape shape(limits.height, width);
  Fill(shape, spineRow, 0, spine, width);
  for (int column = Between(random, 0, 1); column < width;) {
    // Teeth are mostly two wide, so the cube can go down one side and back up the other.
    const int tooth = std::min(Chance(random, 20) ? 1 : 2, width - column);
    Fill(shape, spineRow + spine, column, Between(random, 1, longest), tooth);
    if (bothSides && Chance(random, 70)) {
      const int length = Between(random, 1, longest);
      Fill(shape, spineRow - length, column, length, tooth);
    }
    column += tooth + 1;
  }
  return shape;
}

BoardShape FamilyShapes::Diamonds(RandomSource& random, const ShapeLimits& limits) {
  // Rows of even width are as many tiles of one colour as of the other, so the board stays
  // crossable however the rows are stacked.
  const int widest = std::min(limits.width, Between(random, 2, 4) * 2);
  if (widest < 4) return {};
  const int first = Between(random, 1, 2) * 2, last = Between(random, 1, 2) * 2;
  std::vector<int> widths;
  for (int w = first; w < widest; w += 2) widths.push_back(w);
  for (int n = Between(random, 1, 3); n > 0; --n) widths.push_back(widest);
  for (int w = widest - 2; w >= last; w -= 2) widths.push_back(w);
  if (static_cast<int>(widths.size()) > limits.height) return {};
  const bool hollow = widest >= 6 && Chance(random, 40);
  BoardShape shape(static_cast<int>(widths.size()), widest);
  for (size_t i = 0; i < widths.size(); ++i) {
    const int inset = (widest - widths[i]) / 2;
    Fill(shape, static_cast<int>(i), inset, 1, widths[i]);
    // A band two tiles wide on each side.
    if (hollow && widths[i] >= 6) Fill(shape, static_cast<int>(i), inset + 2, 1, widths[i] - 4, false);
  }
  return shape;
}

BoardShape FamilyShapes::Islands(RandomSource& random, const ShapeLimits& limits) {
  // Drawn on a roomy grid from its middle, trimmed at the end; the generator drops what
  // does not fit the box.
  constexpr int kRoom = 40;
  constexpr int kOrigin = 16;
  BoardShape shape(kRoom, kRoom);
  std::vector<int> owner(kRoom * kRoom, -1);  // which island a cell belongs to
  const int islands = limits.most >= 24 ? Between(random, 2, 3) : 2;
  int top = kOrigin, left = kOrigin;
  int height = Between(random, 2, 4), width = Between(random, 2, 4);
  for (int island = 0; island < islands; ++island) {
    for (int i = top; i < top + height; ++i) {
      for (int j = left; j < left + width; ++j) {
        if (owner[static_cast<size_t>(i * kRoom + j)] >= 0) return {};  // overlaps an earlier island
        owner[static_cast<size_t>(i * kRoom + j)] = island;
        shape.Set(i, j);
      }
    }
    if (island + 1 == islands) break;
    // One bridging tile to the right or below, and the next island beyond it.
    const int nextHeight = Between(random, 2, 4), nextWidth = Between(random, 2, 4);
    if (Chance(random, 50)) {
      const int row = Between(random, top, top + height - 1);
      shape.Set(row, left + width);
      left += width + 1;
      top = row - Between(random, 0, nextHeight - 1);
    } else {
      const int column = Between(random, left, left + width - 1);
      shape.Set(top + height, column);
      top += height + 1;
      left = column - Between(random, 0, nextWidth - 1);
    }
    height = nextHeight;
    width = nextWidth;
  }
  // Islands that touch anywhere but their bridge are one island.
  for (int i = 0; i + 1 < kRoom; ++i) {
    for (int j = 0; j + 1 < kRoom; ++j) {
      const int here = owner[static_cast<size_t>(i * kRoom + j)];
      for (const int there : {owner[static_cast<size_t>(i * kRoom + j + 1)], owner[static_cast<size_t>((i + 1) * kRoom + j)]}) {
        if (here >= 0 && there >= 0 && here != there) return {};
      }
    }
  }
  return shape.Trimmed();
}

BoardShape FamilyShapes::Frames(RandomSource& random, const ShapeLimits& limits) {
  const std::optional<Size> size = DrawSize(random, limits, 5, 70);
  if (!size) return {};
  const auto [width, height] = *size;
  BoardShape shape(height, width);
  Fill(shape, 0, 0, height, width);
  Fill(shape, 1, 1, height - 2, width - 2, false);
  // The inner piece, one cell in from the ring: a block, or a ring of its own when it is
  // big enough to hold a hole.
  Fill(shape, 2, 2, height - 4, width - 4);
  if (height >= 7 && width >= 7 && Chance(random, 50)) Fill(shape, 3, 3, height - 6, width - 6, false);
  const std::vector<Cell> doorways = CellsWhere(shape, [&](int i, int j) {
    const bool inGap = (i == 1 || i == height - 2 || j == 1 || j == width - 2) && i > 0 && j > 0 && i < height - 1 && j < width - 1;
    return inGap && !shape.Has(i, j) && shape.Ways(i, j) == 2;
  });
  if (doorways.empty()) return {};
  for (int doors = Chance(random, 30) ? 2 : 1; doors > 0; --doors) {
    const Cell door = Pick(random, doorways);
    shape.Set(door.row, door.column);
  }
  return shape;
}

BoardShape FamilyShapes::Bays(RandomSource& random, const ShapeLimits& limits) {
  const int height = Between(random, 3, std::min(6, limits.height - 1));
  const int width = Between(random, 3, std::min(6, limits.width - 1));
  if (height > limits.height - 1 || width > limits.width - 1) return {};
  BoardShape shape(limits.height, limits.width);
  const int top = Between(random, 0, limits.height - height), left = Between(random, 0, limits.width - width);
  Fill(shape, top, left, height, width);
  // Pockets one or two tiles across and two or three deep, on the block's sides, never
  // touching one another.
  for (int bays = Between(random, 2, 3); bays > 0; --bays) {
    const int side = random.Range(0, 4);
    const int across = Between(random, 1, 2), deep = Between(random, 2, 3);
    const bool alongRows = side < 2;  // above or below the block
    const int room = (alongRows ? width : height) - across;
    if (room < 0) continue;
    const int offset = Between(random, 0, room);
    const int row = side == 0 ? top - deep : side == 1 ? top + height : top + offset;
    const int column = side == 2 ? left - deep : side == 3 ? left + width : left + offset;
    const int rows = alongRows ? deep : across, columns = alongRows ? across : deep;
    bool free = true;
    for (int i = row - 1; i <= row + rows && free; ++i) {
      for (int j = column - 1; j <= column + columns && free; ++j) {
        const bool inBlock = i >= top && i < top + height && j >= left && j < left + width;
        free = inBlock || !shape.Has(i, j);
      }
    }
    if (free) Fill(shape, row, column, rows, columns);
  }
  return shape;
}

void FamilyShapes::Roughen(BoardShape& shape, RandomSource& random, int edits) {
  for (int n = 0; n < edits; ++n) {
    if (Chance(random, 50)) {
      const std::vector<Cell> beside = CellsWhere(shape, [&](int i, int j) { return !shape.Has(i, j) && shape.Ways(i, j) > 0; });
      if (beside.empty()) continue;
      const Cell cell = Pick(random, beside);
      shape.Set(cell.row, cell.column);
    } else {
      const std::vector<Cell> edge = CellsWhere(shape, [&](int i, int j) { return shape.Has(i, j) && shape.Ways(i, j) < 4; });
      if (edge.empty()) continue;
      const Cell cell = Pick(random, edge);
      shape.Set(cell.row, cell.column, false);
      if (!shape.Connected()) shape.Set(cell.row, cell.column);
    }
  }
}

}  // namespace tf::levels
