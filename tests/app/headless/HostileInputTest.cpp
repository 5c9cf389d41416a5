// Input an attacker or an unlucky player might hand the game, through the real process: each
// run ends with its documented exit code and one line naming the place, or plays on soundly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using nlohmann::json;

// Hands broken or oversized scenarios, settings and levels to the real game process and checks how
// it ends. Refused input must give a set exit code, 2 for a scenario and 1 for settings, with a
// single line on stderr that names the place. Level data that can't be played doesn't stop the
// run; those tests read the JSON snapshot on the last line of stdout to see what the game did. The
// fixture writes the input files into a fresh home folder, and each run starts a new process on
// them.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// Counts line breaks, so a last line without one is not counted; a result of 1 means one finished
// line.
size_t LineCount(const std::string& text) {
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

class HostileInputTest : public ::testing::Test {
 protected:
  HostileInputTest() : home(testing::FreshHome("hostile")) {}

  // Binary mode keeps the bytes exactly as given. The stream is a temporary, so the file is closed
  // before its path is returned.
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(home / name, std::ios::binary) << text;
    return home / name;
  }
  testing::ProcessResult RunFile(const fs::path& scenario, std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"--headless", "--scenario", scenario.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return testing::RunTilefall(arguments, home);
  }
  // Always writes scenario.json, so a second run in the same test replaces the first one's input.
  testing::ProcessResult Run(const std::string& scenarioText, std::vector<std::string> extra = {}) {
    return RunFile(Write("scenario.json", scenarioText), std::move(extra));
  }
  // The shipped assets with settings.json replaced by `settings`.
  fs::path AssetsWithSettings(const std::string& settings) {
    const fs::path assets = home / "assets";
    // Each case starts from a new copy, since copying over an existing file would be an error.
    fs::remove_all(assets);
    fs::copy(fs::path(TILEFALL_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    std::ofstream(assets / "settings.json", std::ios::binary | std::ios::trunc) << settings;
    return assets;
  }
  // The shipped settings text with the first `from` replaced by `to`.
  static std::string ShippedSettingsWith(const std::string& from, const std::string& to) {
    std::ifstream in(fs::path(TILEFALL_SOURCE_DIR) / "assets" / "settings.json");
    std::string text{std::istreambuf_iterator<char>(in), {}};
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT can't leave a function that returns a value, so text without a match is reported as a
    // failure above and returned unchanged.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }

  fs::path home;
};

TEST_F(HostileInputTest, BrokenScenarioFilesGiveExitTwoAndOneLineNamingThePlace) {
  // Nothing ever writes to this FIFO, so a game that simply opened it for reading would hang
  // instead of refusing it.
  mkfifo((home / "fifo.json").c_str(), 0600);
  const fs::path sparse = home / "huge.json";
  std::ofstream(sparse).close();
  // Growing the file sets its size without writing the data: 65 << 20 is 68157440 bytes, one MiB
  // past the limit of 64.
  fs::resize_file(sparse, std::uintmax_t{65} << 20);
  // The table writes all its files while it is built, so each needs a name of its own. The
  // expected texts for nested input stop in the middle of the path, so they match however much of
  // it the message prints. The line break case expects the control characters spelled out, which
  // keeps the message on one line and the escape sequence away from the terminal.
  struct Case {
    std::string what;
    fs::path file;
    std::string says;
  } cases[] = {
      {"steps nested 100,000 deep", Write("a.json", R"({"steps": )" + Nested(100000) + "}"),
       R"(field "steps[0][0][0])"},
      {"a resource nested deep", Write("b.json", R"({"resources": {"Level1": )" + Nested(100000) + R"(}, "steps": []})"),
       R"(field "resources.Level1[0])"},
      {"settings nested deep", Write("c.json", R"({"settings": {"splash": )" + Nested(100000) + R"(}, "steps": []})"),
       R"(field "settings.splash[0])"},
      {"a number past a double", Write("d.json", R"({"steps": [{"wait": 0.5}, {"wait": 1e400}]})"),
       R"(field "steps[1].wait": a number past the range of a double)"},
      {"a name with a line break", Write("e.json", "{\"steps\": [{\"call\": \"No\\nSuch\\u001b[2J\"}]}"),
       R"(names no operation the game offers: "No\nSuch\x1b[2J")"},
      {"a FIFO", home / "fifo.json", "fifo.json: not a regular file"},
      {"a device", "/dev/zero", "/dev/zero: not a regular file"},
      {"a file past the size limit", sparse, "huge.json: larger than 64 MiB"},
  };
  for (const Case& test : cases) {
    const testing::ProcessResult run = RunFile(test.file);
    EXPECT_EQ(run.exitCode, 2) << test.what;
    EXPECT_THAT(run.stderrText, HasSubstr(test.says)) << test.what;
    EXPECT_EQ(LineCount(run.stderrText), 1u) << test.what << ": " << run.stderrText;
    // A scenario that is refused must not have started to play, so nothing may reach stdout.
    EXPECT_TRUE(run.stdoutLines.empty()) << test.what;
  }
}

TEST_F(HostileInputTest, BrokenSettingsFilesGiveExitOneAndOneLineNamingTheSetting) {
  const std::string longName(30000, 'a');
  // For the sound file and the bonus code the long name goes in right after the opening quote, so
  // the shipped value stays behind it and the whole is a little over 30,000 characters. The
  // sound's expected text starts at ".file" because the match may be any sound's entry.
  struct Case {
    std::string what;
    std::string settings;
    std::string says;
  } cases[] = {
      {"nested 100,000 deep", ShippedSettingsWith(R"("time": 1.0)", R"("time": )" + Nested(100000)),
       R"(nested deeper than 64 levels at "splash.time[0][0])"},
      {"a number past a double", ShippedSettingsWith(R"("time": 1.0)", R"("time": 1e400)"),
       R"(a number past the range of a double at "splash.time")"},
      {"a package id of 30,000 characters", ShippedSettingsWith(R"("com.tilefall.game")", "\"com." + longName + "\""),
       R"("app.packageId" must be a text of at most 255 bytes)"},
      {"a sound file of 30,000 characters", ShippedSettingsWith(R"("file": ")", "\"file\": \"" + longName),
       R"(.file" must be a text of at most 255 bytes)"},
      {"a bonus code of 30,000 characters", ShippedSettingsWith(R"("bonusCode": ")", "\"bonusCode\": \"" + longName),
       R"("bonusCode" must be a text of at most 1024 bytes)"},
  };
  for (const Case& test : cases) {
    // The assets folder is rebuilt on each pass, because the cases share one path and differ only
    // in settings.json.
    const testing::ProcessResult run = testing::RunTilefall({"--headless", "--assets", AssetsWithSettings(test.settings).string()}, home);
    EXPECT_EQ(run.exitCode, 1) << test.what;
    EXPECT_THAT(run.stderrText, HasSubstr(test.says)) << test.what;
    // The message is cut to 300 characters so that a failure doesn't print a whole 30,000
    // character name.
    EXPECT_EQ(LineCount(run.stderrText), 1u) << test.what << ": " << run.stderrText.substr(0, 300);
  }
}

// The snapshot is the last line of stdout. Without output this gives a null value, which can't be
// searched by key, so callers assert the exit code first.
json EndOf(const testing::ProcessResult& run) { return run.stdoutLines.empty() ? json() : json::parse(run.stdoutLines.back()); }

// Looks for a part of the text, and only in events of kind "log".
bool Logged(const json& snapshot, const std::string& text) {
  for (const json& event : snapshot["events"]) {
    if (event["kind"] == "log" && event["text"].get<std::string>().find(text) != std::string::npos) return true;
  }
  return false;
}

// A level file without a start: the cube waits beside the board and nothing is taken.
TEST_F(HostileInputTest, ALevelWithNoStartTileCannotBeWonByStandingStill) {
  // Neither row has a start, and the steps push right and then up, so the cube gets a chance to
  // move in both directions before the end is checked.
  const testing::ProcessResult run = Run(R"({"scene": "Game", "resources": {"Level1": {"level": ["00", "00"]}},
    "steps": [{"wait": 1}, {"axis": {"Horizontal": 1, "Vertical": 0}}, {"wait": 1},
              {"axis": {"Horizontal": 0, "Vertical": 1}}, {"wait": 3}]})");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const json end = EndOf(run);
  // The store gains neither key: no gem was counted and no level was recorded as won.
  EXPECT_FALSE(end["store"].contains("Gems")) << end["store"];
  EXPECT_FALSE(end["store"].contains("Level")) << "not won";
  EXPECT_TRUE(Logged(end, "Level1 has no start tile; the cube waits beside the board"));
  for (const json& object : end["objects"]) {
    if (object["name"] == "Player") {
      // Still the same place beside the board after both pushes.
      EXPECT_EQ(object["position"], json::parse("[-1.5, 0.6, -1.5]"));
    }
  }
}

TEST_F(HostileInputTest, ABoardPastTheSizeLimitIsNotBuilt) {
  json rows = json::array();
  // The first row is "1" and 999 zeros, the others 1000 zeros, so the board is a full square with
  // a start, and its size is the only thing left to refuse.
  for (int i = 0; i < 1000; ++i) rows.push_back(std::string(i == 0 ? "1" : "") + std::string(i == 0 ? 999 : 1000, '0'));
  const testing::ProcessResult run =
      Run(json{{"scene", "Game"}, {"resources", {{"Level1", {{"level", rows}}}}}, {"steps", json::array({json{{"wait", 0.5}}})}}.dump());
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const json end = EndOf(run);
  EXPECT_TRUE(Logged(end, "Level1 is larger than 64 cells a side; the board is not built"));
  // No object may have "Tile" in its name, which shows that the board was skipped as a whole and
  // not merely cut to the limit.
  for (const json& object : end["objects"]) EXPECT_EQ(object["name"].get<std::string>().find("Tile"), std::string::npos);

  // The limit is a setting; a board inside it is built.
  rows = json::array({"10", "00"});
  // Two cells a side against a limit of 8, so the message about the size must not appear.
  const testing::ProcessResult small = Run(json{{"scene", "Game"}, {"settings", {{"board", {{"largestSide", 8}}}}},
                                                {"resources", {{"Level1", {{"level", rows}}}}}, {"steps", json::array({json{{"wait", 0.5}}})}}
                                               .dump());
  ASSERT_EQ(small.exitCode, 0) << small.stderrText;
  EXPECT_FALSE(Logged(EndOf(small), "larger than"));
}

}  // namespace
}  // namespace tf
