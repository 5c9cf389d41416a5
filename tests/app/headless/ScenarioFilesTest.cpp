// Plays every scenario under tests/scenarios/ with the real binary and holds its snapshots
// against NAME.expect.json, as outside checks of the runner do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Objects in `expected` must appear in `actual` with the same values; an "objects" array is
// matched as an ordered subsequence (a scene has many objects), every other array in full.
// An expected object {"path": P, "absent": true} holds when no object has that path.
bool Matches(const json& expected, const json& actual, const std::string& key = {}) {
  // Members found only in actual are ignored, so an expectation lists just what it cares about.
  // The member's name is passed down as key, which is how the array branch recognises "objects".
  if (expected.is_object()) {
    if (!actual.is_object()) return false;
    for (const auto& [name, value] : expected.items()) {
      // contains() has to come first: on a const json, operator[] with a missing key is undefined.
      if (!actual.contains(name) || !Matches(value, actual[name], name)) return false;
    }
    return true;
  }
  if (expected.is_array()) {
    if (!actual.is_array()) return false;
    if (key != "objects") {
      if (expected.size() != actual.size()) return false;
      for (size_t i = 0; i < expected.size(); ++i) {
        // No key is passed for elements, so an array nested directly in an array is compared in
        // full.
        if (!Matches(expected[i], actual[i])) return false;
      }
      return true;
    }
    // next only moves forward. Wanting A, C against A, B, C takes A at 0, skips B and takes C at
    // 2; wanting C, A fails, because after C nothing is left to search.
    size_t next = 0;
    for (const json& want : expected) {
      // An absent entry searches the whole array, not just the part from next on, and leaves next
      // alone, so its place in the expected list does not matter.
      if (want.value("absent", false)) {
        for (const json& object : actual) {
          if (object["path"] == want["path"]) return false;
        }
        continue;
      }
      while (next < actual.size() && !Matches(want, actual[next])) ++next;
      if (next == actual.size()) return false;
      // Steps past the object just matched, so two equal expectations need two objects.
      ++next;
    }
    return true;
  }
  // Integers and floats compare alike here, within an absolute tolerance: 0.50005 matches 0.5,
  // while 0.501 does not.
  if (expected.is_number() && actual.is_number()) {
    return std::abs(expected.get<double>() - actual.get<double>()) < 1e-4;
  }
  return expected == actual;
}

std::vector<fs::path> ShippedScenarios() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(TILEFALL_SOURCE_DIR) / "tests/scenarios")) {
    const std::string name = entry.path().filename().string();
    // NAME.expect.json has the extension .json as well, so the extension alone would take
    // expectation files for scenarios.
    if (entry.path().extension() == ".json" && name.find(".expect.") == std::string::npos) files.push_back(entry.path());
  }
  // A directory iterator gives its entries in no specified order; sorting keeps the order of the
  // tests stable.
  std::sort(files.begin(), files.end());
  return files;
}

class ScenarioFiles : public ::testing::TestWithParam<fs::path> {};

TEST_P(ScenarioFiles, PrintsTheExpectedSnapshots) {
  const fs::path scenario = GetParam();
  fs::path expectFile = scenario;
  // Only the last extension is replaced: menu.json becomes menu.expect.json.
  expectFile.replace_extension(".expect.json");
  ASSERT_TRUE(fs::exists(expectFile)) << "every scenario needs " << expectFile.filename();
  std::ifstream expectStream(expectFile);
  const json expected = json::parse(expectStream);

  const fs::path home = fs::path(::testing::TempDir()) / ("scenario-" + scenario.stem().string());
  // Leftovers of an earlier run must go, or an old store.db would fail the last check of this
  // test.
  fs::remove_all(home);
  fs::create_directories(home);
  const testing::ProcessResult run = testing::RunTilefall({"--headless", "--scenario", scenario.string()}, home);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;

  std::vector<json> snapshots;
  for (const std::string& line : run.stdoutLines) snapshots.push_back(json::parse(line));
  ASSERT_FALSE(snapshots.empty());
  EXPECT_EQ(snapshots.back()["label"], "end");
  for (const json& want : expected) {
    // Finds the first snapshot with the label, so a label used twice in a scenario has only its
    // first snapshot checked.
    const auto found = std::find_if(snapshots.begin(), snapshots.end(),
                                    [&](const json& s) { return s["label"] == want["label"]; });
    ASSERT_NE(found, snapshots.end()) << "no snapshot labelled " << want["label"];
    EXPECT_TRUE(Matches(want, *found)) << "expected (subset): " << want.dump() << "\nactual: " << found->dump();
  }
  EXPECT_FALSE(fs::exists(home / "data" / "tilefall" / "store.db")) << "a run without --store leaves the player's store alone";
}

// Scenarios are picked up from the folder, so a new one needs no change here. The file stem
// becomes the test's name, and GoogleTest accepts only letters, digits and underscores there, each
// name once.
INSTANTIATE_TEST_SUITE_P(Shipped, ScenarioFiles, ::testing::ValuesIn(ShippedScenarios()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); });

}  // namespace
}  // namespace tf
