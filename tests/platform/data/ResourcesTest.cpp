/*
 * Checks how a text resource is found by its bare name: an override first, then the .json file,
 * then the .txt file in the root folder. The fixture builds a small tree in a temp folder for each
 * test, with one file outside the root as bait. Names that could point elsewhere give no text when
 * loaded and an exception when overridden.
 */
#include "platform/data/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/DataPaths.h"

namespace tf {
namespace {
namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A temp folder holding Resources/ and, beside it, a file that must stay out of reach.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_);
    Write(root_ / "Level12.json", "{\"rows\": 8}");
    // Written in binary mode, so the test can tell that the line ending comes back unchanged.
    Write(root_ / "Credits.txt", "Made by us\r\n");
    Write(root_ / "Both.json", "json wins");
    Write(root_ / "Both.txt", "txt loses");
    Write(root_ / "Empty.txt", "");
    fs::create_directories(root_ / "Folder.json");  // not a file: falls through to .txt
    Write(root_ / "Folder.txt", "from txt");
    Write(base_ / "Secret.json", "outside");
    fs::create_directories(root_ / "Sub");
    Write(root_ / "Sub" / "Inner.json", "nested");
  }
  void TearDown() override { fs::remove_all(base_); }

  // Members are initialised in this order, and each uses the one before it, so the order must
  // stay. The Resources object is built before SetUp fills the root.
  fs::path base_ = DataPaths::MakeTempFolder("tf_resources_");
  fs::path root_ = base_ / "Resources";
  Resources resources_{root_};
};

TEST_F(ResourcesTest, LoadsJsonThenTxtByPlainName) {
  struct Case {
    std::string name;
    // The optional keeps an empty file, which gives "", apart from a missing one, which gives
    // nullopt.
    std::optional<std::string> text;
  };
  const std::vector<Case> cases = {
      {"Level12", "{\"rows\": 8}"}, {"Credits", "Made by us\r\n"}, {"Both", "json wins"},
      {"Empty", ""},                {"Folder", "from txt"},        {"Missing", std::nullopt},
      {"Level12.json", std::nullopt},  // the extension is added, never given
      {"level12", std::nullopt},       // names are case-sensitive
  };
  for (const Case& c : cases) EXPECT_EQ(resources_.LoadText(c.name), c.text) << c.name;
  EXPECT_EQ(resources_.root(), root_);
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheRootAreRefused) {
  // Sub/Inner exists inside the root and a..b climbs nowhere, yet both are refused: the rule goes
  // by the name's characters, not by where it leads. The explicit lengths keep the zero bytes,
  // without which both names would become the valid "Level12".
  const std::vector<std::string> names = {
      "",
      "../Secret",
      "..",
      "Sub/Inner",
      "Sub\\Inner",
      "./Level12",
      "a..b",
      (base_ / "Secret").string(),  // absolute, and the file exists
      "/etc/passwd",
      std::string("Level12\0.txt", 12),
      std::string("Level12\0", 8),
  };
  for (const std::string& name : names) {
    EXPECT_EQ(resources_.LoadText(name), std::nullopt) << "name \"" << name << "\"";
    // Checked as well because LoadText also gives nullopt for a file that is merely missing.
    EXPECT_FALSE(Resources::IsSafeName(name)) << "name \"" << name << "\"";
  }
}

TEST_F(ResourcesTest, OverridesReplaceFilesUntilCleared) {
  resources_.Override("Level12", "{\"rows\": 3}");
  resources_.Override("Generated", "made for this run");
  resources_.Override("Generated", "second wins");
  EXPECT_EQ(resources_.LoadText("Level12"), "{\"rows\": 3}");
  EXPECT_EQ(resources_.LoadText("Generated"), "second wins");
  EXPECT_EQ(resources_.LoadText("Credits"), "Made by us\r\n");

  // Afterwards Level12 comes from its file again, while Generated, which never had one, is gone.
  resources_.ClearOverrides();
  EXPECT_EQ(resources_.LoadText("Level12"), "{\"rows\": 8}");
  EXPECT_EQ(resources_.LoadText("Generated"), std::nullopt);
}

TEST_F(ResourcesTest, OverrideRefusesUnsafeNames) {
  EXPECT_THROW(resources_.Override("../Secret", "x"), std::invalid_argument);
  EXPECT_THROW(resources_.Override("", "x"), std::invalid_argument);
  EXPECT_EQ(resources_.LoadText("../Secret"), std::nullopt);
}

}  // namespace
}  // namespace tf
