#include "core/LevelSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tf {
namespace {

using Rows = std::vector<std::string>;

bool IsTile(const Rows& rows, int i, int j) {
  return i >= 0 && i < static_cast<int>(rows.size()) && j >= 0 && j < static_cast<int>(rows[i].size()) &&
         (rows[i][j] == '0' || rows[i][j] == '1');
}

int CountGems(const Rows& rows) {
  int gems = 0;
  for (const std::string& row : rows) gems += static_cast<int>(std::count(row.begin(), row.end(), '0'));
  return gems;
}

// Plays the moves by the rules, written apart from the solver: each move lands on a standing
// tile next to the cube, the tile left behind is gone, and every gem must be taken.
::testing::AssertionResult TakesEveryGem(Rows rows, const std::vector<Move>& moves) {
  int i = -1, j = -1;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const size_t c = rows[r].find('1');
    if (c != std::string::npos) i = r, j = static_cast<int>(c);
  }
  const int gems = CountGems(rows);
  for (size_t n = 0; n < moves.size(); ++n) {
    rows[i][j] = 'x';
    switch (moves[n]) {
      case Move::Left: --j; break;
      case Move::Right: ++j; break;
      case Move::Up: ++i; break;
      case Move::Down: --i; break;
    }
    if (!IsTile(rows, i, j)) return ::testing::AssertionFailure() << "move " << n + 1 << " (" << MoveName(moves[n]) << ") finds no tile";
  }
  if (static_cast<int>(moves.size()) != gems) return ::testing::AssertionFailure() << moves.size() << " moves for " << gems << " gems";
  return ::testing::AssertionSuccess();
}

// Whether any way takes every gem, by trying every walk; only for small boards.
bool AnyWayByBruteForce(Rows& rows, int i, int j, int gemsLeft) {
  if (gemsLeft == 0) return true;
  const char was = rows[i][j];
  rows[i][j] = 'x';
  bool found = false;
  for (auto [di, dj] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
    if (!found && IsTile(rows, i + di, j + dj)) found = AnyWayByBruteForce(rows, i + di, j + dj, gemsLeft - 1);
  }
  rows[i][j] = was;
  return found;
}

TEST(LevelSolverTest, MoveNamesAreTheWordsPrinted) {
  EXPECT_EQ(MoveName(Move::Left), "left");
  EXPECT_EQ(MoveName(Move::Right), "right");
  EXPECT_EQ(MoveName(Move::Up), "up");
  EXPECT_EQ(MoveName(Move::Down), "down");
}

TEST(LevelSolverTest, UpIsTheNextRowAndDownThePrevious) {
  EXPECT_EQ(SolveLevel({"1", "0"}), std::vector<Move>{Move::Up});
  EXPECT_EQ(SolveLevel({"0", "1"}), std::vector<Move>{Move::Down});
  EXPECT_EQ(SolveLevel({"01"}), std::vector<Move>{Move::Left});
  EXPECT_EQ(SolveLevel({"10"}), std::vector<Move>{Move::Right});
}

TEST(LevelSolverTest, SolvesBoardsWithHolesArmsAndRowsOfDifferentLength) {
  const std::vector<Rows> boards = {
      {"00", "10"},
      {".00", "100", ".00"},
      {"000", "010", "000"},            // start in the middle of a 3x3
      {"001", "0"},                     // a short second row, aligned on the left
      {"1", "000", "..0", "..000"},     // rows of three lengths
      {"1-0", "000"},                   // '-' is just an empty cell here
      {"00000000", "00000000", "00000000", "00010000", "00000000", "00000000", "00000000", "00000000"},
  };
  for (const Rows& rows : boards) {
    const std::optional<std::vector<Move>> moves = SolveLevel(rows);
    ASSERT_TRUE(moves.has_value()) << ::testing::PrintToString(rows);
    EXPECT_TRUE(TakesEveryGem(rows, *moves)) << ::testing::PrintToString(rows);
  }
}

TEST(LevelSolverTest, ColumnsAreCharactersNotBytes) {
  // "é" is two bytes and one empty cell, so the start stands above the second gem.
  const std::optional<std::vector<Move>> moves = SolveLevel({"\u00e91", "00"});
  ASSERT_TRUE(moves.has_value());
  EXPECT_EQ(*moves, (std::vector<Move>{Move::Up, Move::Left}));
}

TEST(LevelSolverTest, RefusesBoardsWithNoWay) {
  const std::vector<Rows> boards = {
      {"0.1"},                       // the gem stands apart
      {"010"},                       // the cube cannot go both ways
      {"0", "1", "0", "0"},          // nor up and down
      {"010", "000", "000"},         // colours: 4 tiles like the start's, 5 of the other
      {"0.0", "010"},                // colours fit, but each side is a dead end
      {"000", "0.0", "1.0", "0.."},  // colours fit, but the arm below the start is a second end
  };
  for (const Rows& rows : boards) EXPECT_FALSE(SolveLevel(rows).has_value()) << ::testing::PrintToString(rows);
}

TEST(LevelSolverTest, StartAloneNeedsNoMove) {
  EXPECT_EQ(SolveLevel({"1"}), std::vector<Move>{});
  EXPECT_EQ(SolveLevel({"..", ".1"}), std::vector<Move>{});
}

TEST(LevelSolverTest, RowsWithoutOneStartAreNotSearched) {
  EXPECT_FALSE(SolveLevel({}).has_value());
  EXPECT_FALSE(SolveLevel({"0"}).has_value());
  EXPECT_FALSE(SolveLevel({"10", "01"}).has_value());
  EXPECT_FALSE(SolveLevel({std::string(65, '0') + "1"}).has_value());
}

TEST(LevelSolverTest, CheckLevelRowsNamesTheFault) {
  struct Case {
    Rows rows;
    std::string reason;  // a part of the message, or empty for a good level
  };
  const std::vector<Case> cases = {
      {{"00", "10"}, ""},
      {{"1.0"}, ""},  // well-formed although it cannot be won: that is the solver's to say
      {{}, "no rows"},
      {{"000", "0.0"}, "no start"},
      {{"10", "01"}, "2 start tiles"},
      {{"1"}, "no gem"},
      {{"1", "..."}, "no gem"},
      {{std::string(64, '0') + "1"}, "65 tiles"},
  };
  for (const Case& c : cases) {
    const std::string reason = CheckLevelRows(c.rows);
    if (c.reason.empty()) {
      EXPECT_EQ(reason, "") << ::testing::PrintToString(c.rows);
    } else {
      EXPECT_NE(reason.find(c.reason), std::string::npos) << ::testing::PrintToString(c.rows) << " gave \"" << reason << "\"";
    }
  }
  // 64 tiles is the most the solver takes, and an 8x8 board has exactly that many.
  EXPECT_EQ(CheckLevelRows({std::string(63, '0') + "1"}), "");
}

// The pruning must never refuse a board that has a way, nor miss one that has none: compare
// with a plain walk over many small boards, rows of random length included.
TEST(LevelSolverTest, AgreesWithBruteForceOnRandomSmallBoards) {
  std::mt19937 random(20240601);
  int solvable = 0;
  for (int n = 0; n < 4000; ++n) {
    Rows rows(1 + random() % 5);
    std::vector<std::pair<int, int>> tiles;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      const int length = 1 + static_cast<int>(random() % 6);
      for (int j = 0; j < length; ++j) {
        const bool tile = random() % 100 < 80;
        rows[i] += tile ? '0' : '.';
        if (tile) tiles.push_back({i, j});
      }
    }
    if (tiles.empty()) continue;
    const auto [si, sj] = tiles[random() % tiles.size()];
    rows[si][sj] = '1';
    const std::optional<std::vector<Move>> moves = SolveLevel(rows);
    Rows scratch = rows;
    ASSERT_EQ(moves.has_value(), AnyWayByBruteForce(scratch, si, sj, CountGems(rows))) << ::testing::PrintToString(rows);
    if (moves) {
      ++solvable;
      ASSERT_TRUE(TakesEveryGem(rows, *moves)) << ::testing::PrintToString(rows);
    }
  }
  EXPECT_GT(solvable, 500);  // the sample must hold both kinds to mean anything
}

TEST(LevelSolverTest, LevelProblemNumbersTilesRowByRow) {
  const LevelProblem board = LevelProblem::FromRows({"0.1", "00"});
  ASSERT_EQ(board.error, "");
  ASSERT_EQ(board.tiles.size(), 4u);
  EXPECT_EQ(board.start, 1);
  EXPECT_EQ(board.Gems(), 3);
  EXPECT_EQ(board.Step(0, Move::Up), 2);     // (0,0) -> (1,0)
  EXPECT_EQ(board.Step(2, Move::Right), 3);  // (1,0) -> (1,1)
  EXPECT_EQ(board.Step(1, Move::Up), LevelProblem::kNone);  // row 1 is too short under the start
  EXPECT_EQ(board.Step(0, Move::Right), LevelProblem::kNone);
}

TEST(LevelSolverTest, FromABoardInTheMiddleOfPlayTheWayTakesWhatStandsOrThereIsNone) {
  // 1 0 0
  // 0 0 0   tiles 0..5 row by row; the cube started on 0.
  const LevelProblem board = LevelProblem::FromRows({"100", "000"});
  ASSERT_EQ(board.error, "");
  auto mask = [](std::initializer_list<int> tiles) {
    std::uint64_t bits = 0;
    for (int tile : tiles) bits |= std::uint64_t{1} << tile;
    return bits;
  };
  const std::optional<std::vector<Move>> way = SolveFrom(board, 1, mask({2, 3, 4, 5}));  // one step right taken
  ASSERT_TRUE(way.has_value());
  EXPECT_EQ(way->size(), 4u);
  EXPECT_EQ(way->front(), Move::Right) << "from the middle of the top row the only way on is to the corner";
  EXPECT_EQ(SolveFrom(board, 1, mask({0, 2, 3, 4, 5}))->size(), 5u) << "back past the start and round";
  EXPECT_FALSE(SolveFrom(board, 1, mask({0, 2})).has_value()) << "a tile on both sides of the cube, nothing to join them";
  EXPECT_FALSE(SolveFrom(board, 4, mask({3, 5})).has_value());
  EXPECT_EQ(SolveFrom(board, 4, 0), std::vector<Move>{}) << "nothing left: finished";
}

}  // namespace
}  // namespace tf
