#pragma once
// Finds a way through a level: the cube starts on the '1' cell, moves one cell at a time onto a
// neighbouring tile that still stands, and every tile it leaves is gone. Every other tile holds a
// gem, so a solution visits each '0' cell exactly once and may end anywhere.
//
// Engine-free on purpose: the level tool, the benchmarks and the game's autoplay all use it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Left = previous character of the row, Right = next character, Up = the next row string (+z),
// Down = the previous row string (-z).
enum class Move { Left, Right, Up, Down };

// "left", "right", "up", "down".
std::string_view MoveName(Move move);

// The board of one level in the cell view: a cell (i, j) holds a tile when row i has a character
// (a UTF-8 code point, see LevelRow) at j and it is '0' or '1'; every other character, a missing
// one included, is empty.
// Tiles are numbered in row-major order so that a set of tiles fits one 64-bit mask.
struct LevelProblem {
  static constexpr int kMaxTiles = 64;
  static constexpr int kNone = -1;

  struct Cell {
    int row = 0;
    int column = 0;
  };

  std::vector<Cell> tiles;                   // tile number -> its cell
  std::vector<std::uint64_t> neighbours;     // tile number -> mask of the tiles one move away
  std::vector<std::array<int, 4>> steps;     // tile number -> tile reached by each Move, or kNone
  int start = kNone;                         // tile number of the '1' cell
  std::string error;                         // why the rows are not a board; empty when they are

  // Reads the rows. On more than one start, none, or more than kMaxTiles tiles, `error` says so
  // and the board must not be searched.
  static LevelProblem FromRows(const std::vector<std::string>& rows);

  int Gems() const { return static_cast<int>(tiles.size()) - 1; }
  // The mask of every tile.
  std::uint64_t All() const { return tiles.size() >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << tiles.size()) - 1; }
  // The tile the cube reaches from `tile` by `move` on the full board, or kNone.
  int Step(int tile, Move move) const { return steps[tile][static_cast<int>(move)]; }
};

// Why a level cannot be played, or empty when it is well-formed: no start, several starts, no gem
// to take (the game only ends a level on a pickup), or more than 64 tiles (too big to search).
std::string CheckLevelRows(const std::vector<std::string>& rows);

// A sequence of moves that takes every gem, or nullopt when there is none (proved by an
// exhaustive search). Also nullopt when the rows have no single start or more than 64 tiles:
// call CheckLevelRows first to tell those apart. A board of the start tile alone gives an empty
// sequence. On boards of up to 8x8 cells a way is found within milliseconds; proving that a
// large, nearly full board has none can take up to about a tenth of a second.
std::optional<std::vector<Move>> SolveLevel(const std::vector<std::string>& rows);

// The same from a board in the middle of play: the cube on tile `at`, the tiles of `standing`
// (a mask of tile numbers) still there. A way that takes every one of them, or nullopt when the
// board can no longer be finished. `at` itself is never in the way; tiles outside the board are
// ignored.
std::optional<std::vector<Move>> SolveFrom(const LevelProblem& board, int at, std::uint64_t standing);

}  // namespace tf
