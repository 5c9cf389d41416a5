// A level file as the game reads it: its JSON, each row as cells (the 3D builder), the board
// strings of the board reader, and the solver's board, which the level tool and the hint use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameBoardCreator.h"
#include "core/LevelFile.h"
#include "core/LevelRow.h"
#include "core/LevelSolver.h"
#include "core/levelDetails.h"
#include "tests/fuzz/FuzzExpect.h"

namespace {

using namespace tf;

// Small boards only: proving that a big one has no way takes a tenth of a second, which would
// slow every input down for little news about the reader.
constexpr std::size_t kSolvedTiles = 20;

void ReadCells(const std::vector<std::string>& rows) {
  if (!rows.empty()) (void)LevelFile::Centre(LevelRow::Width(rows.front()));
  for (const std::string& row : rows)
    FuzzExpect(LevelRow::Cells(row).size() == static_cast<std::size_t>(LevelRow::Width(row)),
               "a row has as many cells as its width");
}

// A way the solver gives must start on the start tile, step only onto standing tiles and take
// every gem.
void CheckWay(const LevelProblem& board, const std::vector<Move>& way) {
  std::uint64_t standing = board.All() & ~(std::uint64_t{1} << board.start);
  int at = board.start;
  for (Move move : way) {
    at = board.Step(at, move);
    FuzzExpect(at != LevelProblem::kNone && (standing >> at & 1) != 0, "the way steps onto standing tiles only");
    standing &= ~(std::uint64_t{1} << at);
  }
  FuzzExpect(standing == 0, "the way takes every gem");
}

void Solve(const std::vector<std::string>& rows) {
  const LevelProblem board = LevelProblem::FromRows(rows);
  const std::string why = CheckLevelRows(rows);
  if (!board.error.empty()) FuzzExpect(!why.empty(), "a board the solver refuses is not a playable level");
  if (!why.empty() || board.tiles.size() > kSolvedTiles) return;
  if (const auto way = SolveLevel(rows)) CheckWay(board, *way);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto details = levelDetails::FromJson(text);
  if (!details || !details->level) return 0;
  const std::vector<std::string>& rows = *details->level;
  ReadCells(rows);
  FuzzExpect(GameBoardCreator::CreateLevelDataToGenerate(rows).size() == rows.size(), "one board string per row");
  Solve(rows);
  const auto again = levelDetails::FromJson(details->ToJson());
  FuzzExpect(again && again->level == details->level, "a level written back reads the same");
  return 0;
}
