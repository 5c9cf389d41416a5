// The level generator's pieces in-process: shapes and their near-copies, the difficulty score,
// the shipped run's curve, and generated boards played through the real "Game" scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/LevelSolver.h"
#include "core/levelDetails.h"
#include "tests/support/GameSceneFixture.h"
#include "tools/levels/BoardFamily.h"
#include "tools/levels/BoardShape.h"
#include "tools/levels/LevelDifficulty.h"
#include "tools/levels/LevelFolder.h"
#include "tools/levels/LevelGenerator.h"

namespace tf::levels {
namespace {

namespace fs = std::filesystem;

// Checks the generator from three sides: the shape and difficulty measures on tiny hand-made
// boards, the shipped levels as a whole run, and the solver's moves played in the game scene. Rows
// and Shipped turn level files into lists of row strings, which BoardShape, LevelDifficulty and
// the play tests take as input. Level numbers start at 1 while Shipped's list starts at 0, so each
// user of it converts between the two.
const fs::path kShipped = fs::path(TILEFALL_SOURCE_DIR) / "assets" / "Game" / "Resources";

// Returns no rows for a file that does not parse or has no level in it, and an unopened file reads
// as empty text, so callers have to notice an empty list.
std::vector<std::string> Rows(const fs::path& file) {
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::optional<levelDetails> details = levelDetails::FromJson(text);
  return details && details->level ? *details->level : std::vector<std::string>{};
}

// A level that fails to load still takes its place as an empty entry, so Level N is at index N -
// 1.
std::vector<std::vector<std::string>> Shipped() {
  std::vector<std::vector<std::string>> levels;
  for (int number = 1; number <= 500; ++number) levels.push_back(Rows(kShipped / ("Level" + std::to_string(number) + ".json")));
  return levels;
}

TEST(BoardShapeTest, TheKeyIsTheSameUnderEveryTurnMirrorAndShift) {
  // An L with a tail: no symmetry of its own, so each of the 8 forms is a different grid.
  const BoardShape shape = BoardShape::FromRows({"0..", "000", "..0", "..0"});
  const std::string key = shape.Key();
  std::set<std::string> forms;
  for (int symmetry = 0; symmetry < 8; ++symmetry) {
    const BoardShape turned = shape.Turned(symmetry);
    forms.insert(std::to_string(turned.width()) + ":" + ::testing::PrintToString(turned.Rows({-1, -1})));
    EXPECT_EQ(turned.Key(), key) << symmetry;
  }
  // Eight different grids show that the equal keys above are earned: a shape with symmetry of its
  // own would give fewer forms and test less.
  EXPECT_EQ(forms.size(), 8u);
  EXPECT_EQ(BoardShape::FromRows({"....", ".0..", ".000", "...0", "...0"}).Key(), key) << "moved in a bigger box";
  EXPECT_EQ(BoardShape::FromRows({"1..", "000", "..0", "..0"}).Key(), key) << "the start is a tile like any";

  for (const std::vector<std::string>& other : std::vector<std::vector<std::string>>{
           {"0..", "000", "..0"},           // one tile less
           {"0..", "000", ".00", "..0"},    // one more
           {"00.", "000", "..0", "..0"},    // one moved
           {"0...", "0000", "...0", "...0"}  // stretched
       }) {
    EXPECT_NE(BoardShape::FromRows(other).Key(), key) << ::testing::PrintToString(other);
  }
}

TEST(BoardShapeTest, ConnectedAndBalanceSeeWhatNoWayCanCross) {
  EXPECT_TRUE(BoardShape::FromRows({"00", ".0"}).Connected());
  EXPECT_FALSE(BoardShape::FromRows({"0.", ".0"}).Connected()) << "corners do not join";
  // A way steps between cells that share a side, so it alternates between the two colours of a
  // checkerboard and their counts may differ by one at most. Nine cells split 5 to 4, which gives
  // 1.
  EXPECT_EQ(BoardShape::FromRows({"000", "000", "000"}).Balance(), 1);
  // Four corners and the centre make five of one colour against two of the other: 5 - 2 = 3.
  EXPECT_EQ(BoardShape::FromRows({"0.0", "000", "0.0"}).Balance(), 3) << "a plus of one colour's surplus: no way over it";
}

TEST(LevelDifficultyTest, ScoresWrongTurnsByHowLateTheyShow) {
  const LevelDifficulty corridor = LevelDifficulty::Of({"1000"});
  EXPECT_TRUE(corridor.solvable);
  EXPECT_EQ(corridor.score, 0) << "no choice, nothing to get wrong";
  EXPECT_EQ(corridor.decisions, 0);

  EXPECT_FALSE(LevelDifficulty::Of({"0100"}).solvable);

  // From the middle of the top row, straight down loses at once: the two corners above are
  // left with one way in each.
  const LevelDifficulty fork = LevelDifficulty::Of({"010", "000"});
  ASSERT_TRUE(fork.solvable);
  // Zero is for a wrong first turn that loses at once; the bays test below asks for 2 or more.
  EXPECT_EQ(fork.firstTurnTrap, 0);
  EXPECT_GE(fork.traps, 1);
  EXPECT_GT(fork.score, 0);
  const LevelDifficulty open = LevelDifficulty::Of({"1000", "0000", "0000", "0000"});
  EXPECT_GT(open.decisions, 3);
  EXPECT_GE(open.score, 0);
  EXPECT_EQ(LevelDifficulty::Of({"1000", "0000", "0000", "0000"}).score, open.score) << "the same rows, the same score";
  // The score is a whole number of thousandths, so 3250 reads as 3.250.
  EXPECT_EQ(LevelDifficulty{.score = 3250}.ScoreText(), "3.250");
}

TEST(ShippedLevelsTest, NoLevelIsANearCopyOfAnother) {
  std::map<std::string, int> seen;
  int number = 0;
  for (const std::vector<std::string>& rows : Shipped()) {
    ++number;
    ASSERT_FALSE(rows.empty()) << number;
    // emplace keeps the first level with a key, so on a repeat `at` points at the earlier one and
    // the message can name both.
    const auto [at, fresh] = seen.emplace(BoardShape::FromRows(rows).Key(), number);
    EXPECT_TRUE(fresh) << "Level" << number << " is Level" << at->second << " turned, mirrored or moved";
  }
}

// The curve as a player meets it: a bar is the mean of ten levels from Level11 on.
TEST(ShippedLevelsTest, DifficultyRisesSmoothlyWithBreathers) {
  const std::vector<std::vector<std::string>> levels = Shipped();
  // One slot more than there are levels, so that score[n] belongs to Level n and slot 0 stays
  // unused.
  std::vector<int> score(levels.size() + 1, 0);
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelDifficulty difficulty = LevelDifficulty::Of(levels[i]);
    ASSERT_TRUE(difficulty.solvable) << "Level" << i + 1;
    score[i + 1] = difficulty.score;
  }
  const auto mean = [&](int first, int count) {
    long long sum = 0;
    for (int n = first; n < first + count; ++n) sum += score[static_cast<size_t>(n)];
    return static_cast<double>(sum) / count;
  };
  double highest = mean(11, 10);
  for (int first = 21; first <= 491; first += 10) {
    // Each bar is held against the best one before it, not just the last: after a best of 10.0 a
    // bar may not be under 8.0. The best is raised only after the check.
    EXPECT_GE(mean(first, 10), 0.8 * highest) << "levels " << first << " to " << first + 9 << " fall back";
    highest = std::max(highest, mean(first, 10));
  }
  EXPECT_GE(mean(451, 50), 4.0 * mean(11, 50)) << "the last fifty are far harder than the first";
  for (int breather = 21; breather <= 491; breather += 10) {
    EXPECT_LT(score[static_cast<size_t>(breather)], score[static_cast<size_t>(breather - 1)]) << "Level" << breather;
  }
}

TEST(ShippedLevelsTest, EachFamilyComesInAndTheFamiliesFileNamesThem) {
  const std::map<long long, std::string> families = LevelFolder::Families(kShipped);
  ASSERT_EQ(families.size(), 500u);
  std::map<std::string, int> firstSeen;
  for (const auto& [number, family] : families) {
    EXPECT_NE(BoardFamily::Named(family), nullptr) << family;
    // The map runs in rising level order and emplace ignores repeats, so this keeps the first
    // level of each family.
    firstSeen.emplace(family, static_cast<int>(number));
  }
  // Counted before the lookups below, because operator[] adds an entry for a name it does not
  // find.
  EXPECT_EQ(firstSeen.size(), BoardFamily::All().size()) << "every family plays";
  EXPECT_EQ(firstSeen["lessons"], 1);
  EXPECT_EQ(firstSeen["holes"], 11);
  EXPECT_LE(firstSeen["bays"], 400);
}

TEST(LevelGeneratorTest, BaysPunishAWrongFirstTurnLate) {
  LevelGenerator generator({.seed = 3, .family = "bays"});
  ASSERT_EQ(generator.Problem(), "");
  for (const GeneratedLevel& level : generator.Generate(6)) {
    EXPECT_GE(level.difficulty.firstTurnTrap, 2) << ::testing::PrintToString(level.rows);
  }
}

// The solver's answer, played by the stick in the real scene, wins each level: the generator's
// model of a move is the game's.
class GeneratedLevelPlayTest : public testing::GameSceneTest {
 protected:
  // The same rows go to the scene and to the solver. A failed ASSERT leaves only this call, so the
  // loops in the tests go on to the next board. Each call counts on "Level" in the store being 0
  // again after OpenLevel.
  void Play(const std::vector<std::string>& rows, const std::string& what) {
    OpenLevel(rows);
    const std::optional<std::vector<Move>> moves = SolveLevel(rows);
    ASSERT_TRUE(moves) << what;
    for (const Move move : *moves) {
      ASSERT_EQ(game.store().GetInt("Level"), 0) << what << ": won before the last move";
      Step(move == Move::Right ? 1.0f : move == Move::Left ? -1.0f : 0.0f, move == Move::Up ? 1.0f : move == Move::Down ? -1.0f : 0.0f);
    }
    Frames(30);
    EXPECT_EQ(game.store().GetInt("Level"), 1) << what << " " << ::testing::PrintToString(rows);
  }
};

TEST_F(GeneratedLevelPlayTest, EveryFamilysBoardsAreWonByTheSolversMoves) {
  for (const BoardFamily& family : BoardFamily::All()) {
    if (family.build == nullptr) continue;
    LevelGenerator generator({.seed = 11, .family = std::string(family.name), .width = 6, .height = 6});
    for (const GeneratedLevel& level : generator.Generate(2)) Play(level.rows, std::string(family.name));
  }
}

TEST_F(GeneratedLevelPlayTest, ShippedLevelsAreWonByTheSolversMoves) {
  const std::vector<std::vector<std::string>> levels = Shipped();
  for (int number = 11; number <= 500; ++number) Play(levels[static_cast<size_t>(number - 1)], "Level" + std::to_string(number));
}

}  // namespace
}  // namespace tf::levels
