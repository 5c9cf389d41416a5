#include "core/LevelSolver.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "core/LevelRow.h"

namespace tf {
namespace {

constexpr std::array<Move, 4> kMoves{Move::Left, Move::Right, Move::Up, Move::Down};
// Failed states remembered at most; past this the search goes on without memory, only slower.
constexpr size_t kMaxRemembered = size_t{1} << 20;

constexpr std::uint64_t Bit(int tile) { return std::uint64_t{1} << tile; }
constexpr bool IsTile(char32_t c) { return c == U'0' || c == U'1'; }

struct Offset {
  int row;
  int column;
};

Offset OffsetOf(Move move) {
  switch (move) {
    case Move::Left: return {0, -1};
    case Move::Right: return {0, 1};
    case Move::Up: return {1, 0};
    case Move::Down: return {-1, 0};
  }
  return {0, 0};
}

// Tile numbers by cell, kNone where a cell is empty or outside its row.
using TileIndex = std::vector<std::vector<int>>;

TileIndex NumberTiles(const std::vector<std::string>& rows, LevelProblem& board) {
  TileIndex index(rows.size());
  int starts = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<char32_t> cells = LevelRow::Cells(rows[i]);
    index[i].assign(cells.size(), LevelProblem::kNone);
    for (size_t j = 0; j < cells.size(); ++j) {
      if (!IsTile(cells[j])) continue;
      const int tile = static_cast<int>(board.tiles.size());
      index[i][j] = tile;
      board.tiles.push_back({static_cast<int>(i), static_cast<int>(j)});
      if (cells[j] == U'1') {
        board.start = tile;
        ++starts;
      }
    }
  }
  if (starts == 0) board.error = "no start tile ('1')";
  if (starts > 1) board.error = std::to_string(starts) + " start tiles ('1'); a level has exactly one";
  return index;
}

int TileAt(const TileIndex& index, int row, int column) {
  if (row < 0 || row >= static_cast<int>(index.size())) return LevelProblem::kNone;
  const std::vector<int>& cells = index[row];
  if (column < 0 || column >= static_cast<int>(cells.size())) return LevelProblem::kNone;
  return cells[column];
}

void LinkNeighbours(const TileIndex& index, LevelProblem& board) {
  board.neighbours.assign(board.tiles.size(), 0);
  board.steps.assign(board.tiles.size(), {LevelProblem::kNone, LevelProblem::kNone, LevelProblem::kNone, LevelProblem::kNone});
  for (size_t tile = 0; tile < board.tiles.size(); ++tile) {
    for (Move move : kMoves) {
      const Offset offset = OffsetOf(move);
      const int next = TileAt(index, board.tiles[tile].row + offset.row, board.tiles[tile].column + offset.column);
      board.steps[tile][static_cast<int>(move)] = next;
      if (next != LevelProblem::kNone) board.neighbours[tile] |= Bit(next);
    }
  }
}

// Depth-first search for a path from the start over every tile. A state is the tile the cube
// stands on and the set of tiles still standing ahead of it; a state that failed once fails
// again, so failures are remembered. Before a state is searched it must pass three proofs, each
// cheap next to the search they save: the tiles ahead hang together, the edges the path is forced
// to take do not contradict each other, and every cut tile can be crossed the one time it must.
class PathSearch {
 public:
  explicit PathSearch(const LevelProblem& board) : board_(board) {
    for (size_t tile = 0; tile < board.tiles.size(); ++tile) {
      if ((board.tiles[tile].row + board.tiles[tile].column) % 2 == 0) even_ |= Bit(static_cast<int>(tile));
    }
  }

  // From the cube's tile `at` over every tile of `left` (which does not hold `at`).
  std::optional<std::vector<Move>> Run(int at, std::uint64_t left) {
    if (!BalanceFitsPath(Balance(left | Bit(at)), std::popcount(left) + 1, at)) return std::nullopt;
    path_.assign(1, at);
    if (!Extend(at, left)) return std::nullopt;
    return MovesOfPath();
  }

 private:
  using Masks = std::array<std::uint64_t, LevelProblem::kMaxTiles>;

  struct State {
    std::uint64_t left;
    int at;
    bool operator==(const State&) const = default;
  };
  struct StateHash {
    size_t operator()(const State& s) const {
      return std::hash<std::uint64_t>{}(s.left * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(s.at));
    }
  };

  // What the forced edges say about a state. `ways` are the edges a path may still use.
  struct Forcing {
    bool possible = true;
    int next = LevelProblem::kNone;  // the tile the cube must step to, when only one will do
    int end = LevelProblem::kNone;   // the tile the path must end on, when known
    Masks ways{};
  };

  bool IsEven(int tile) const { return (even_ & Bit(tile)) != 0; }

  // Colour balance of a set of tiles: even tiles count +1, odd ones -1.
  int Balance(std::uint64_t tiles) const { return std::popcount(tiles & even_) - std::popcount(tiles & ~even_); }

  // A path alternates the colours of the grid's chessboard: of `length` tiles starting on
  // `first`, it holds one more of that colour than of the other when the length is odd, as many
  // when it is even.
  bool BalanceFitsPath(int balance, int length, int first) const {
    return (IsEven(first) ? balance : -balance) == length % 2;
  }

  bool Extend(int at, std::uint64_t left) {
    if (left == 0) return true;
    if (failed_.contains({left, at})) return false;
    if (Reaches(at, left)) {
      const Forcing forcing = ForceEdges(at, left);
      if (forcing.possible && CutTilesAllowPath(at, left, forcing)) {
        const std::vector<int> choices = forcing.next != LevelProblem::kNone ? std::vector<int>{forcing.next} : OrderedChoices(at, left);
        for (int next : choices) {
          path_.push_back(next);
          if (Extend(next, left & ~Bit(next))) return true;
          path_.pop_back();
        }
      }
    }
    if (failed_.size() < kMaxRemembered) failed_.insert({left, at});
    return false;
  }

  // Whether the cube can step into `left` and `left` hangs together without the tile under the
  // cube, which falls as soon as it steps off.
  bool Reaches(int at, std::uint64_t left) const {
    const std::uint64_t entries = board_.neighbours[at] & left;
    if (entries == 0) return false;
    std::uint64_t reached = entries & (~entries + 1);
    std::uint64_t frontier = reached;
    while (frontier != 0) {
      std::uint64_t next = 0;
      for (; frontier != 0; frontier &= frontier - 1) next |= board_.neighbours[std::countr_zero(frontier)];
      frontier = next & left & ~reached;
      reached |= frontier;
    }
    return reached == left;
  }

  // Every tile ahead is entered and left once, so it uses two edges of the path; the cube's tile
  // uses one, and so does the last tile. A tile with only as many edges as it needs forces them,
  // a tile with its edges all forced drops the rest, and so on until nothing changes. The colour
  // of the last tile is known from the number of moves left, which makes most tiles need two.
  Forcing ForceEdges(int at, std::uint64_t left) const {
    Forcing result;
    const std::uint64_t tiles = left | Bit(at);
    const bool lastIsEven = IsEven(at) != (std::popcount(left) % 2 == 1);
    Masks forced{};
    ChainSets chains;
    for (std::uint64_t rest = tiles; rest != 0; rest &= rest - 1) {
      const int v = std::countr_zero(rest);
      result.ways[v] = board_.neighbours[v] & tiles;
      chains.Reset(v);
    }
    auto fail = [&result] {
      result.possible = false;
      return result;
    };
    for (bool changed = true; changed;) {
      changed = false;
      for (std::uint64_t rest = tiles; rest != 0; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        const int most = v == at ? 1 : 2;
        const int fixed = std::popcount(forced[v]);
        if (fixed > most) return fail();
        if (fixed == most && result.ways[v] != forced[v]) {
          for (std::uint64_t drop = result.ways[v] & ~forced[v]; drop != 0; drop &= drop - 1) {
            result.ways[std::countr_zero(drop)] &= ~Bit(v);
          }
          result.ways[v] = forced[v];
          changed = true;
        }
        const int ways = std::popcount(result.ways[v]);
        if (v != at && ways == 1 && result.end != v) {
          if (result.end != LevelProblem::kNone || IsEven(v) != lastIsEven) return fail();
          result.end = v;
          changed = true;
        }
        const bool mayEnd = result.end == v || (result.end == LevelProblem::kNone && IsEven(v) == lastIsEven);
        const int least = v == at || mayEnd ? 1 : 2;
        if (ways < least) return fail();
        if (ways == least && forced[v] != result.ways[v]) {
          for (std::uint64_t add = result.ways[v] & ~forced[v]; add != 0; add &= add - 1) {
            const int u = std::countr_zero(add);
            // Forced edges that close a loop, or join the cube to the end too early, are no path.
            if (!chains.Join(u, v)) return fail();
            forced[u] |= Bit(v);
          }
          forced[v] = result.ways[v];
          changed = true;
        }
      }
    }
    if (result.end != LevelProblem::kNone && chains.Same(at, result.end) && chains.Size(at) != std::popcount(tiles)) {
      return fail();
    }
    if (forced[at] != 0) result.next = std::countr_zero(forced[at]);
    return result;
  }

  // The pieces of path that forced edges have joined so far (union-find over tiles).
  class ChainSets {
   public:
    void Reset(int v) {
      parent_[v] = v;
      size_[v] = 1;
    }
    // False when u and v are on one piece already: the edge would close a loop.
    bool Join(int u, int v) {
      u = Root(u);
      v = Root(v);
      if (u == v) return false;
      if (size_[u] < size_[v]) std::swap(u, v);
      parent_[v] = u;
      size_[u] += size_[v];
      return true;
    }
    bool Same(int u, int v) { return Root(u) == Root(v); }
    int Size(int v) { return size_[Root(v)]; }

   private:
    int Root(int v) {
      while (parent_[v] != v) v = parent_[v] = parent_[parent_[v]];
      return v;
    }
    std::array<int, LevelProblem::kMaxTiles> parent_{};
    std::array<int, LevelProblem::kMaxTiles> size_{};
  };

  // Depth-first walk from the cube over the edges still usable, keeping what a search for
  // articulation points keeps: order, low point, size and colour balance of every subtree, and
  // the children that only their parent joins to the cube.
  struct CutWalk {
    const Masks& ways;
    std::uint64_t even;
    std::uint64_t seen = 0;
    int counter = 0;
    std::array<int, LevelProblem::kMaxTiles> order{};
    std::array<int, LevelProblem::kMaxTiles> low{};
    std::array<int, LevelProblem::kMaxTiles> size{};
    std::array<int, LevelProblem::kMaxTiles> balance{};
    std::array<int, LevelProblem::kMaxTiles> farSides{};
    std::array<int, LevelProblem::kMaxTiles> farChild{};

    void Visit(int v) {
      seen |= Bit(v);
      order[v] = low[v] = counter++;
      size[v] = 1;
      balance[v] = (even & Bit(v)) != 0 ? 1 : -1;
      for (std::uint64_t next = ways[v]; next != 0; next &= next - 1) {
        const int w = std::countr_zero(next);
        if ((seen & Bit(w)) != 0) {
          low[v] = std::min(low[v], order[w]);
          continue;
        }
        Visit(w);
        size[v] += size[w];
        balance[v] += balance[w];
        low[v] = std::min(low[v], low[w]);
        if (low[w] >= order[v]) {
          ++farSides[v];
          farChild[v] = w;
        }
      }
    }
  };

  // A tile whose fall would cut the board in two is crossed once: the cube covers its own side
  // first, steps onto the cut tile and finishes on the far side. So a cut tile may have only one
  // far side, the far sides of all cut tiles nest, the end lies in the innermost, and the near
  // side has the colour balance of a path from the cube that ends on the cut tile.
  bool CutTilesAllowPath(int at, std::uint64_t left, const Forcing& forcing) const {
    const std::uint64_t tiles = left | Bit(at);
    CutWalk walk{.ways = forcing.ways, .even = even_};
    walk.Visit(at);
    const int total = std::popcount(tiles);
    if (walk.counter != total) return false;
    const int totalBalance = Balance(tiles);
    int innerFirst = 0;  // the innermost far side so far: walk order innerFirst .. innerEnd - 1
    int innerEnd = total;
    for (std::uint64_t rest = left; rest != 0; rest &= rest - 1) {
      const int v = std::countr_zero(rest);
      if (walk.farSides[v] == 0) continue;
      if (walk.farSides[v] > 1) return false;
      const int w = walk.farChild[v];
      const int nearLength = total - walk.size[w];
      if (!BalanceFitsPath(totalBalance - walk.balance[w], nearLength, at)) return false;
      innerFirst = std::max(innerFirst, walk.order[w]);
      innerEnd = std::min(innerEnd, walk.order[w] + walk.size[w]);
      if (innerFirst >= innerEnd) return false;
    }
    if (forcing.end == LevelProblem::kNone) return true;
    return walk.order[forcing.end] >= innerFirst && walk.order[forcing.end] < innerEnd;
  }

  // Tiles with fewest onward ways first: they are the likeliest to be stranded later.
  std::vector<int> OrderedChoices(int at, std::uint64_t left) const {
    std::vector<std::pair<int, int>> ranked;
    for (std::uint64_t options = board_.neighbours[at] & left; options != 0; options &= options - 1) {
      const int tile = std::countr_zero(options);
      ranked.push_back({std::popcount(board_.neighbours[tile] & left), tile});
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<int> choices;
    for (const auto& [ways, tile] : ranked) choices.push_back(tile);
    return choices;
  }

  std::vector<Move> MovesOfPath() const {
    std::vector<Move> moves;
    for (size_t i = 1; i < path_.size(); ++i) {
      for (Move move : kMoves) {
        if (board_.Step(path_[i - 1], move) == path_[i]) moves.push_back(move);
      }
    }
    return moves;
  }

  const LevelProblem& board_;
  std::uint64_t even_ = 0;
  std::vector<int> path_;
  std::unordered_set<State, StateHash> failed_;
};

}  // namespace

std::string_view MoveName(Move move) {
  switch (move) {
    case Move::Left: return "left";
    case Move::Right: return "right";
    case Move::Up: return "up";
    case Move::Down: return "down";
  }
  return "?";
}

LevelProblem LevelProblem::FromRows(const std::vector<std::string>& rows) {
  LevelProblem board;
  const TileIndex index = NumberTiles(rows, board);
  if (board.tiles.size() > static_cast<size_t>(kMaxTiles)) {
    board.error = std::to_string(board.tiles.size()) + " tiles; the solver handles at most " + std::to_string(kMaxTiles);
  }
  if (board.error.empty()) LinkNeighbours(index, board);
  return board;
}

std::string CheckLevelRows(const std::vector<std::string>& rows) {
  if (rows.empty()) return "no rows";
  LevelProblem board = LevelProblem::FromRows(rows);
  if (!board.error.empty()) return board.error;
  if (board.Gems() == 0) return "no gem ('0') to take, so the level can never be won";
  return {};
}

std::optional<std::vector<Move>> SolveLevel(const std::vector<std::string>& rows) {
  const LevelProblem board = LevelProblem::FromRows(rows);
  if (!board.error.empty()) return std::nullopt;
  return SolveFrom(board, board.start, board.All() & ~(std::uint64_t{1} << board.start));
}

std::optional<std::vector<Move>> SolveFrom(const LevelProblem& board, int at, std::uint64_t standing) {
  if (!board.error.empty() || at < 0 || at >= static_cast<int>(board.tiles.size())) return std::nullopt;
  standing &= board.All() & ~Bit(at);
  return PathSearch(board).Run(at, standing);
}

}  // namespace tf
