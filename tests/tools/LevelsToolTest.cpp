// Runs the built tilefall-levels as a maintainer or CI would, over the shipped levels and over
// folders of broken ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/LevelSolver.h"
#include "core/levelDetails.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

struct ToolRun {
  int exitCode = -1;
  std::vector<std::string> lines;
};

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs from / so that only the executable's own location can lead it to the shipped levels.
ToolRun RunTool(const std::vector<std::string>& arguments) {
  std::string command = "cd / && " + Quote(TILEFALL_LEVELS_BIN);
  for (const std::string& argument : arguments) command += " " + Quote(argument);
  command += " 2>&1 </dev/null";
  ToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string out;
  std::array<char, 4096> buffer{};
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

class TempFolder {
 public:
  TempFolder() {
    path = fs::temp_directory_path() / ("levels-tool-" + std::to_string(::getpid()) + "-" + std::to_string(next_++));
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  fs::path Write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name) << text;
    return path / name;
  }
  fs::path path;

 private:
  static inline int next_ = 0;
};

const fs::path kShipped = fs::path(TILEFALL_SOURCE_DIR) / "assets" / "Game" / "Resources";

TEST(LevelsToolTest, ShippedLevelsAllPass) {
  const ToolRun run = RunTool({"validate"});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 1u) << ::testing::PrintToString(run.lines);
  EXPECT_THAT(run.lines[0], HasSubstr("levels valid"));
  EXPECT_EQ(RunTool({"validate", kShipped.string()}).exitCode, 0);
}

// What the tool cannot see: the levels must also stay small, use '.' for holes and run from
// Level1 to at least Level60.
TEST(LevelsToolTest, ShippedLevelsFitThePhoneBoard) {
  for (int number = 1; number <= 60; ++number) {
    const fs::path file = kShipped / ("Level" + std::to_string(number) + ".json");
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<levelDetails> details = levelDetails::FromJson(text);
    ASSERT_TRUE(details && details->level) << file;
    EXPECT_LE(details->level->size(), 8u) << file;
    for (const std::string& row : *details->level) {
      EXPECT_LE(row.size(), 8u) << file;
      EXPECT_EQ(row.find_first_not_of("01."), std::string::npos) << file << " row \"" << row << "\"";
    }
  }
}

TEST(LevelsToolTest, BrokenLevelsGetOneLineEach) {
  TempFolder folder;
  folder.Write("Level1.json", R"({"level": ["00", "10"]})");
  folder.Write("Level2.json", R"({"level": ["00", "10")");
  folder.Write("Level3.json", R"({"level": ["01", "10"]})");
  folder.Write("Level4.json", R"({"level": ["0.1"]})");
  folder.Write("Level5.json", R"({"rows": ["10"]})");
  folder.Write("Level6.json", R"({"level": ["000", "0.0"]})");
  folder.Write("notes.txt", "not a level");
  const ToolRun run = RunTool({"validate", folder.path.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.lines, UnorderedElementsAre("Level2.json: not valid JSON", HasSubstr("Level3.json: 2 start tiles"),
                                              "Level4.json: no way to take every gem", HasSubstr("Level5.json: not a level file"),
                                              HasSubstr("Level6.json: no start tile")));
}

TEST(LevelsToolTest, NamedFilesAreCheckedAlone) {
  TempFolder folder;
  const fs::path good = folder.Write("Level1.json", R"({"level": ["00", "10"]})");
  const fs::path bad = folder.Write("Level9.json", R"({"level": ["010"]})");
  EXPECT_EQ(RunTool({"validate", good.string()}).exitCode, 0);
  const ToolRun run = RunTool({"validate", good.string(), bad.string(), (folder.path / "Level7.json").string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.lines, ElementsAre("Level9.json: no way to take every gem", "Level7.json: cannot be read"));
}

TEST(LevelsToolTest, AGapInTheNumbersFails) {
  TempFolder folder;
  folder.Write("Level1.json", R"({"level": ["00", "10"]})");
  folder.Write("Level3.json", R"({"level": ["00", "10"]})");
  const ToolRun run = RunTool({"validate", folder.path.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.lines, ElementsAre(HasSubstr("Level2.json: missing")));
}

TEST(LevelsToolTest, SolvePrintsTheMovesOrSaysThereAreNone) {
  const ToolRun first = RunTool({"solve", (kShipped / "Level1.json").string()});
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_THAT(first.lines, ElementsAre("down right up"));

  TempFolder folder;
  const ToolRun none = RunTool({"solve", folder.Write("Level4.json", R"({"level": ["0.1"]})").string()});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_THAT(none.lines, ElementsAre("Level4.json: no way to take every gem"));
  EXPECT_EQ(RunTool({"solve", folder.Write("Level5.json", "{").string()}).exitCode, 1);
}

std::vector<std::string> RowsOfLine(const std::string& line) {
  const std::optional<levelDetails> details = levelDetails::FromJson(line);
  return details && details->level ? *details->level : std::vector<std::string>{};
}

TEST(LevelsToolTest, GeneratedLevelsAreSolvableFillTheBoxAndRepeatBySeed) {
  const std::vector<std::string> arguments = {"generate", "--width", "7", "--height", "6", "--count", "5", "--seed", "42", "--tiles", "33"};
  const ToolRun run = RunTool(arguments);
  ASSERT_EQ(run.exitCode, 0) << ::testing::PrintToString(run.lines);
  ASSERT_EQ(run.lines.size(), 5u);
  for (const std::string& line : run.lines) {
    const std::vector<std::string> rows = RowsOfLine(line);
    ASSERT_EQ(rows.size(), 6u) << line;
    EXPECT_EQ(rows.front().size(), 7u) << line;  // the first row keeps the width, which centres the board
    int tiles = 0;
    for (const std::string& row : rows) tiles += static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
    EXPECT_EQ(tiles, 33) << line;
    EXPECT_EQ(CheckLevelRows(rows), "") << line;
    EXPECT_TRUE(SolveLevel(rows).has_value()) << line;
  }
  EXPECT_EQ(RunTool(arguments).lines, run.lines);
  std::vector<std::string> otherSeed = arguments;
  otherSeed[8] = "43";
  EXPECT_NE(RunTool(otherSeed).lines, run.lines);
}

TEST(LevelsToolTest, GenerateRefusesABoxItCannotFill) {
  EXPECT_NE(RunTool({"generate", "--width", "9", "--height", "3", "--count", "1", "--seed", "1"}).exitCode, 0);
  EXPECT_NE(RunTool({"generate", "--width", "8", "--height", "8", "--count", "1", "--seed", "1", "--tiles", "65"}).exitCode, 0);
  EXPECT_NE(RunTool({"generate", "--width", "8", "--height", "8", "--count", "1", "--seed", "1", "--tiles", "10"}).exitCode, 0);
}

}  // namespace
}  // namespace tf
