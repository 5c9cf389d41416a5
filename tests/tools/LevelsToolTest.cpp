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
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/LevelSolver.h"
#include "core/levelDetails.h"
#include "platform/render/Png.h"
#include "tests/support/FileBytes.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Most tests give the built tool a command line through RunTool, a shell pipe, and judge it by its
// exit code and the lines it printed. Broken input is written into a TempFolder, whose Write
// returns the path to hand to the tool; valid input is mostly the shipped levels. In these tests 0
// stands for success, 1 for a level or request that fails and 2 for an option that cannot be used,
// while an exitCode of -1 means the run never started or did not exit normally. Some tests also
// read the files themselves, to check what the tool does not report.
struct ToolRun {
  int exitCode = -1;
  std::vector<std::string> lines;
};

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  // Inside single quotes the shell takes everything as it stands except the quote itself, so each
  // one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs from / so that only the executable's own location can lead it to the shipped levels.
ToolRun RunTool(const std::vector<std::string>& arguments) {
  std::string command = "cd / && " + Quote(TILEFALL_LEVELS_BIN);
  for (const std::string& argument : arguments) command += " " + Quote(argument);
  // Errors join the normal output, so `lines` holds both, and the empty input keeps the tool from
  // waiting on a terminal.
  command += " 2>&1 </dev/null";
  ToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string out;
  std::array<char, 4096> buffer{};
  // Reads until the tool closes its output, so pclose does not cut off a run that is still
  // printing.
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // WEXITSTATUS means something only after a normal exit; any other ending is kept as -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

// The process id keeps test processes running at once apart, and the counter keeps apart the
// folders of one process, such as the four in the generate test. The folder goes with everything
// in it when the object does.
class TempFolder {
 public:
  TempFolder() {
    path = fs::temp_directory_path() / ("levels-tool-" + std::to_string(::getpid()) + "-" + std::to_string(next_++));
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  fs::path Write(const std::string& name, const std::string& text) const {
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the path is handed to the tool.
    std::ofstream(path / name) << text;
    return path / name;
  }
  fs::path path;

 private:
  static inline int next_ = 0;
};

const fs::path kShipped = fs::path(TILEFALL_SOURCE_DIR) / "assets" / "Game" / "Resources";

TEST(LevelsToolTest, ShippedLevelsAllPass) {
  // With no folder named the tool has to find the shipped levels itself; the second run names
  // them.
  const ToolRun run = RunTool({"validate"});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 1u) << ::testing::PrintToString(run.lines);
  EXPECT_THAT(run.lines[0], HasSubstr("500 levels valid"));
  EXPECT_EQ(RunTool({"validate", kShipped.string()}).exitCode, 0);
}

// What the tool cannot see: the levels must also stay small, use '.' for holes, keep within
// what the solver searches and run from Level1 to Level500.
TEST(LevelsToolTest, ShippedLevelsFitThePhoneBoard) {
  for (int number = 1; number <= 500; ++number) {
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
    EXPECT_TRUE(LevelProblem::FromRows(*details->level).error.empty()) << file;
  }
  EXPECT_FALSE(fs::exists(kShipped / "Level501.json"));
}

TEST(LevelsToolTest, BrokenLevelsGetOneLineEach) {
  TempFolder folder;
  // Level1 is sound (up, right, down takes every tile) and notes.txt is no level, so neither gets
  // a line. The numbers run from 1 to 6 without a gap, which keeps a missing-level line out of the
  // result.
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
  // Level7.json is never written. Nothing is said of the other numbers missing between 1 and 9,
  // unlike in a check of a whole folder, and the lines come in the order of the arguments.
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

using tf::testing::FileBytes;

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> Folder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // A map is ordered by name, so two folders compare equal whatever order the directory lists its
  // files in.
  for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = FileBytes(entry.path());
  return files;
}

TEST(LevelsToolTest, GenerateWritesTheSameBytesForASeed) {
  TempFolder a, b, c, d;
  const auto generate = [](const TempFolder& folder, const std::string& seed, const std::string& count) {
    return RunTool({"generate", "--seed", seed, "--count", count, "--out", folder.path.string()});
  };
  const ToolRun run = generate(a, "7", "40");
  ASSERT_EQ(run.exitCode, 0) << ::testing::PrintToString(run.lines);
  EXPECT_THAT(run.lines, ElementsAre(HasSubstr("wrote Level1 to Level40")));
  ASSERT_EQ(generate(b, "7", "40").exitCode, 0);
  const std::map<std::string, std::string> first = Folder(a.path);
  EXPECT_EQ(first.size(), 41u) << "forty levels and families.tsv";
  EXPECT_EQ(first, Folder(b.path));

  // Same seed, half the count: the first twenty levels must not depend on how many follow.
  // operator[] gives an empty string for a file that was not written, which fails the comparison.
  ASSERT_EQ(generate(c, "7", "20").exitCode, 0);
  for (int number = 1; number <= 20; ++number) {
    const std::string name = "Level" + std::to_string(number) + ".json";
    EXPECT_EQ(Folder(c.path)[name], first.at(name)) << name << ": a shorter run starts the same";
  }
  // The first ten match the shipped files although this seed is 7 and the shipped run's is 1, so
  // lessons do not depend on the seed.
  for (int number = 1; number <= 10; ++number) {
    const std::string name = "Level" + std::to_string(number) + ".json";
    EXPECT_EQ(first.at(name), FileBytes(kShipped / name)) << name << " is a lesson, written as shipped";
  }

  // Another seed can show only past the lessons, so the level compared is number 30.
  ASSERT_EQ(generate(d, "8", "40").exitCode, 0);
  EXPECT_NE(Folder(d.path)["Level30.json"], first.at("Level30.json"));
  EXPECT_EQ(RunTool({"validate", a.path.string()}).exitCode, 0);
}

// The shipped run is what the generator makes of seed 1: a designer who changes the generator
// sees here that the shipped levels must be written again (and the change looked at).
TEST(LevelsToolTest, TheShippedLevelsAreTheGeneratorsOwn) {
  TempFolder folder;
  ASSERT_EQ(RunTool({"generate", "--seed", "1", "--count", "500", "--out", folder.path.string()}).exitCode, 0);
  for (const auto& [name, bytes] : Folder(folder.path)) {
    EXPECT_EQ(bytes, FileBytes(kShipped / name)) << name;
  }
}

TEST(LevelsToolTest, GenerateRefusesWhatItCannotMake) {
  TempFolder folder;
  const std::string out = folder.path.string();
  // Exit code 2 is for options that are wrong in themselves, 1 for options that are fine but ask
  // for a board or a count the family cannot give.
  struct Case {
    std::vector<std::string> options;
    int exitCode;
    std::string says;
  } cases[] = {
      {{"--size", "9x3"}, 2, "2 to 8 cells a side"},
      {{"--size", "8"}, 2, "--size wants WIDTHxHEIGHT"},
      {{"--family", "mazes"}, 2, "no family \"mazes\"; the families are lessons, holes,"},
      {{"--family", "lessons", "--count", "11"}, 1, "only 10 lessons"},
      {{"--family", "rings", "--size", "3x3"}, 1, "no rings board"},
  };
  for (const Case& test : cases) {
    std::vector<std::string> arguments = {"generate", "--seed", "1", "--out", out};
    // Three levels are asked for unless the case brings its own --count, so the option is never
    // given twice.
    if (std::find(test.options.begin(), test.options.end(), "--count") == test.options.end()) {
      arguments.insert(arguments.end(), {"--count", "3"});
    }
    arguments.insert(arguments.end(), test.options.begin(), test.options.end());
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.exitCode, test.exitCode) << ::testing::PrintToString(test.options);
    EXPECT_THAT(run.lines, ElementsAre(HasSubstr(test.says))) << ::testing::PrintToString(test.options);
  }
}

TEST(LevelsToolTest, StatsPrintsEveryLevelAndTheCurve) {
  const ToolRun run = RunTool({"stats", kShipped.string()});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 1u + 500u + 2u + 50u) << "a header, a line a level, a gap and a heading, a bar per ten";
  EXPECT_THAT(run.lines[1], ::testing::MatchesRegex("1 +4  lessons +0\\.000 .*"));
  EXPECT_THAT(run.lines[11], ::testing::MatchesRegex("11 +[0-9]+  holes .*"));
  EXPECT_THAT(run.lines[502], HasSubstr("difficulty, 10 levels a bar"));
  EXPECT_THAT(run.lines.back(), ::testing::MatchesRegex(" *491-500  #+ *\\|?"));

  TempFolder broken;
  broken.Write("Level1.json", R"({"level": ["0.1"]})");
  const ToolRun bad = RunTool({"stats", broken.path.string()});
  EXPECT_EQ(bad.exitCode, 1);
  // A level that cannot be won keeps its line, with the reason on it, and the run fails.
  EXPECT_THAT(bad.lines, ::testing::Contains("1       no way to take every gem"));
}

TEST(LevelsToolTest, PreviewDrawsTheLevelAsThePhoneShowsIt) {
  TempFolder folder;
  const fs::path png = folder.path / "level.png";
  const ToolRun run = RunTool({"preview", (kShipped / "Level40.json").string(), "--out", png.string(), "--size", "270x480"});
  ASSERT_EQ(run.exitCode, 0) << ::testing::PrintToString(run.lines);
  const std::optional<Framebuffer> frame = Png::Read(png);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width, 270);
  EXPECT_EQ(frame->height, 480);
  std::set<std::uint32_t> colours;
  // Every fourth pixel both ways is enough: 68 by 120 samples of the 270 by 480 picture.
  for (int y = 0; y < frame->height; y += 4) {
    for (int x = 0; x < frame->width; x += 4) {
      const std::uint8_t* pixel = frame->Pixel(x, y);
      colours.insert(static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
    }
  }
  EXPECT_GT(colours.size(), 50u) << "a board, its light and the HUD, not one flat colour";

  EXPECT_EQ(RunTool({"preview", folder.Write("Level2.json", "{").string(), "--out", png.string()}).exitCode, 1);
  EXPECT_EQ(RunTool({"preview", (kShipped / "Level1.json").string(), "--out", png.string(), "--size", "big"}).exitCode, 2);
}

}  // namespace
}  // namespace tf
