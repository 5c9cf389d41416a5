// The runner's exit codes and its one line on stderr, the demo start, and a store kept
// between runs: what a CI job or a bug reporter sees from outside the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/Png.h"
#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class RunnerExitTest : public ::testing::Test {
 protected:
  RunnerExitTest() : home(testing::FreshHome("runner")) {}
  // Replaces a file of the same name. The temporary stream is destroyed at the end of its
  // statement, which flushes and closes the file before its path is handed to the game.
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(home / name) << text;
    return home / name;
  }
  // Extra arguments go after the scenario path. Each call rewrites scenario.json in the same home,
  // so a later run in one test sees only its own scenario, while other files kept in home, such as
  // a store, carry over.
  testing::ProcessResult Run(const std::string& scenarioText, std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"--headless", "--scenario", Write("scenario.json", scenarioText).string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return testing::RunTilefall(arguments, home);
  }
  fs::path home;
};

// Counts newline characters, not pieces of text: "a\n" gives 1, but "a" without a newline gives 0.
// A test that expects 1 thus also requires the message to end its line.
size_t LineCount(const std::string& text) {
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST_F(RunnerExitTest, AnUnusableFileOrAFailedStepExitsWithOneLineNamingTheFault) {
  struct Case {
    const char* scenario;
    int exitCode;
    const char* mention;
  };
  // Exit code 2 stands for a scenario that cannot be used, 3 for a step that failed while it was
  // played. The unknown "jump" is the second step and still gives 2. Menu.Fly gives 2 as an
  // unknown call, whereas Menu.Button_Play gives 3, because the call is known but no Menu is
  // active yet.
  const Case cases[] = {
      {"{\"steps\": [", 2, "not valid JSON"},
      {"[]", 2, "must hold a JSON object"},
      {"{\"steps\": [{\"frames\": 1}, {\"jump\": 1}]}", 2, "step 1"},
      {"{\"steps\": [{\"call\": \"Menu.Fly\"}]}", 2, "Menu.Fly"},
      {"{\"scene\": \"Nowhere\"}", 2, "\"scene\""},
      {"{\"fps\": 0}", 2, "\"fps\""},
      {"{\"settings\": {\"splash\": {\"time\": -1}}}", 2, "splash.time"},
      {"{\"resources\": {\"../settings\": \"{}\"}}", 2, "\"resources\""},
      {"{\"store\": {\"Level\": {\"int\": \"three\"}}}", 2, "\"store\""},
      {"{\"steps\": [{\"click\": \"m_PlayButton\"}]}", 3, "step 0"},  // still on the splash
      {"{\"steps\": [{\"wait\": 1.2}, {\"type\": {\"into\": \"m_PlayButton\", \"text\": \"x\"}}]}", 3, "step 1"},
      {"{\"steps\": [{\"call\": \"Menu.Button_Play\"}]}", 3, "no active Menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    const testing::ProcessResult run = Run(c.scenario);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // One line has to carry everything: the scenario's file name and the text listed in the case
    // are both looked for in it.
    EXPECT_EQ(LineCount(run.stderrText), 1u) << run.stderrText;
    EXPECT_NE(run.stderrText.find("scenario.json"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find(c.mention), std::string::npos) << run.stderrText;
    // accept() tests the syntax without throwing, so one bad line is reported and the loop goes
    // on.
    for (const std::string& line : run.stdoutLines) EXPECT_TRUE(json::accept(line)) << "stdout holds only snapshots";
  }
}

TEST_F(RunnerExitTest, AMissingScenarioFileIsAnUnusableFile) {
  const testing::ProcessResult run = testing::RunTilefall({"--headless", "--scenario", (home / "absent.json").string()}, home);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.stderrText, (home / "absent.json").string() + ": cannot be read\n");
  EXPECT_TRUE(run.stdoutLines.empty());
}

TEST_F(RunnerExitTest, AStoreGivenOnTheCommandLineCarriesOverToTheNextRun) {
  const std::string store = (home / "kept.db").string();
  // This run only fills the store file. The next scenario has no "store" block, so the values it
  // shows must come from that file.
  ASSERT_EQ(Run(R"({"store": {"Level": {"int": 2}, "Sound": {"float": 0.0}, "Setting": {"int": 1}}})", {"--store", store}).exitCode, 0);

  const testing::ProcessResult second = Run(R"({"steps": [{"wait": 1.2}]})", {"--store", store});
  ASSERT_EQ(second.exitCode, 0) << second.stderrText;
  const json end = json::parse(second.stdoutLines.back());
  EXPECT_EQ(end["store"]["Level"], json({{"int", 2}}));
  EXPECT_EQ(end["store"]["Sound"], json({{"float", 0.0}})) << "a muted player stays muted";
  bool labelSeen = false;
  // The label is one above the stored value: Level 2 in the store is shown as "Level:3". The |=
  // keeps an earlier match while the loop looks at the remaining objects.
  for (const json& object : end["objects"]) labelSeen |= object["name"] == "m_LevelNumber" && object["text"] == "Level:3";
  EXPECT_TRUE(labelSeen) << end.dump();
}

TEST_F(RunnerExitTest, PlainStartWithoutATerminalPlaysTheDemoAndSaysWhatItDid) {
  const testing::ProcessResult run = testing::RunTilefall({}, home);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  std::string out;
  // Joining the lines gives one text to search and to print whole when a check fails.
  for (const std::string& line : run.stdoutLines) out += line + "\n";
  EXPECT_NE(out.find("\"Level:1\""), std::string::npos) << out;
  EXPECT_NE(out.find("Pressed Play"), std::string::npos) << out;
  EXPECT_NE(out.find("Level 3: "), std::string::npos) << "the demo plays a few levels by itself:\n" << out;
  EXPECT_FALSE(fs::exists(home / "data" / "tilefall" / "store.db")) << "the demo plays on a fresh store, not the player's";
}

TEST_F(RunnerExitTest, TheDemoPastTheLastLevelSaysSoAndPlaysFromLevelOne) {
  const std::string store = (home / "beyond.db").string();
  // With 100000 stored, the level to play is 100001, the number the message must name.
  ASSERT_EQ(Run(R"({"store": {"Level": {"int": 100000}, "Concent": {"string": "true"}}})", {"--store", store}).exitCode, 0);
  const testing::ProcessResult run = testing::RunTilefall({"--headless", "--store", store}, home);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText, "");
  std::string out;
  for (const std::string& line : run.stdoutLines) out += line + "\n";
  // The leading newline pins each searched text to the start of a line, so "Level 1: " in the
  // middle of another sentence would not count.
  EXPECT_NE(out.find("\nLevel100001 has no level file, so the demo plays from level 1.\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\nLevel 1: "), std::string::npos) << out;
  EXPECT_NE(out.find("\nLevel 3: "), std::string::npos) << out;
}

TEST_F(RunnerExitTest, FrameOutWritesTheLastFrameAsAPortraitPngEvenWhenAStepFails) {
  // The second list fails at its click, so the two runs differ in exit code. Run's result is left
  // unchecked, because only the picture matters here.
  for (const char* steps : {R"([{"frames": 3}])", R"([{"frames": 3}, {"click": "NoSuchButton"}])"}) {
    SCOPED_TRACE(steps);
    const fs::path picture = home / "frame.png";
    // Without this the second pass could read the picture left by the first one and pass although
    // nothing was written. Removing a file that does not exist is no error.
    fs::remove(picture);
    Run(std::string(R"({"steps": )") + steps + "}", {"--frame-out", picture.string()});
    const std::optional<Framebuffer> frame = Png::Read(picture);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->width, 540);
    EXPECT_EQ(frame->height, 960);
    // Pixel (270, 480) is the centre of the 540 by 960 frame. One channel above zero is enough to
    // tell it from black.
    const std::uint8_t* middle = frame->Pixel(270, 480);
    EXPECT_FALSE(middle[0] == 0 && middle[1] == 0 && middle[2] == 0) << "the splash was drawn, not left black";
  }
}

TEST_F(RunnerExitTest, FrameSizeSetsTheHeadlessScreen) {
  const fs::path picture = home / "large.png";
  ASSERT_EQ(Run(R"({"steps": [{"frames": 3}]})", {"--frame-out", picture.string(), "--frame-size", "1080x1920"}).exitCode, 0);
  const std::optional<Framebuffer> frame = Png::Read(picture);
  // Checked with ASSERT because reading through an empty optional is undefined; the test has to
  // stop here if no picture was read.
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->width, 1080);
  EXPECT_EQ(frame->height, 1920);
}

TEST_F(RunnerExitTest, AutoplayWinsLevelsFromTheStoredOneOnAndSaysOneLineEach) {
  const std::string store = (home / "autoplay.db").string();
  // Stored Level 4 makes level 5 the first to play. Two wins then cover levels 5 and 6 and must
  // leave 6 in the store.
  ASSERT_EQ(Run(R"({"store": {"Level": {"int": 4}}})", {"--store", store}).exitCode, 0);

  const testing::ProcessResult run = testing::RunTilefall({"--headless", "--autoplay", "2", "--store", store}, home);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  // Two level lines and one summary line. This has to be an ASSERT, since the lines are indexed
  // right below.
  ASSERT_EQ(run.stdoutLines.size(), 3u);
  EXPECT_TRUE(run.stdoutLines[0].starts_with("Level 5: ")) << run.stdoutLines[0];
  EXPECT_TRUE(run.stdoutLines[1].starts_with("Level 6: ")) << run.stdoutLines[1];
  EXPECT_TRUE(run.stdoutLines[2].starts_with("Autoplay won 2 levels")) << run.stdoutLines[2];

  // A separate ordinary run reads the store back, which shows that the wins reached the file and
  // not just the memory of the autoplay run.
  const testing::ProcessResult after = Run(R"({"steps": [{"frames": 1}]})", {"--store", store});
  EXPECT_EQ(json::parse(after.stdoutLines.back())["store"]["Level"], json({{"int", 6}}));
}

TEST_F(RunnerExitTest, AutoplayPastTheLastLevelStopsWithOneLine) {
  const std::string store = (home / "beyond.db").string();
  ASSERT_EQ(Run(R"({"store": {"Level": {"int": 100000}}})", {"--store", store}).exitCode, 0);
  const testing::ProcessResult run = testing::RunTilefall({"--headless", "--autoplay", "1", "--store", store}, home);
  EXPECT_EQ(run.exitCode, 3);
  // The whole of stderr is compared, so an additional line or a changed word fails the test.
  EXPECT_EQ(run.stderrText, "autoplay: Level100001: no level file to play\n");
}

// A store in a folder whose name is not UTF-8 is found unreadable: the log line naming it
// reaches the snapshot as valid JSON, the stray byte as U+FFFD.
TEST_F(RunnerExitTest, ALogLineWithBytesThatAreNotUtf8PrintsAsValidJson) {
  // The byte 0xFF cannot occur anywhere in valid UTF-8.
  const fs::path folder = home / "saves\xff";
  fs::create_directories(folder);
  // 200 letters do not form a SQLite header, so the file exists but is no database, which is what
  // makes the game log its path.
  std::ofstream(folder / "store.db") << std::string(200, 'x');
  const testing::ProcessResult run = Run(R"({"steps": [{"frames": 1}]})", {"--store", (folder / "store.db").string()});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  ASSERT_FALSE(run.stdoutLines.empty());
  const json end = json::parse(run.stdoutLines.back());  // throws on anything but UTF-8
  bool named = false;
  for (const json& event : end.at("events")) {
    // The three bytes EF BF BD are U+FFFD in UTF-8, expected exactly where the folder name had its
    // single 0xFF.
    named |= event.at("kind") == "log" &&
             event.at("text").get<std::string>().find("saves\xEF\xBF\xBD/store.db") != std::string::npos;
  }
  EXPECT_TRUE(named) << run.stdoutLines.back();
}

}  // namespace
}  // namespace tf
