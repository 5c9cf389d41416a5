/*
 * Checks that LevelEditor saves a level as compact JSON where the game finds it, and how saving
 * copes with an older file, a missing folder and a name it cannot write to. SetUp opens a scene
 * holding the editor, the Editor helper loads it with a number and rows, and SaveLevel does the
 * writing. The results are then read as raw bytes or through GameBoardCreator.
 */
#include "core/LevelEditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/GameBoardCreator.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

using tf::testing::FileBytes;

class LevelEditorTest : public ::testing::Test {
 protected:
  // Overwrites both inputs of the one component made in SetUp and returns it, so SaveLevel can be
  // called on the result.
  LevelEditor& Editor(int levelno, std::vector<std::string> rows) {
    editor_->Levelno = levelno;
    editor_->levelDetails.level = std::move(rows);
    return *editor_;
  }
  void SetUp() override {
    game_.Open("Editor", [this] { editor_ = &GameObject::Create("Editor").AddComponent<LevelEditor>(); });
  }

  TempFolder folder_;
  TestGame game_{folder_.path};
  LevelEditor* editor_ = nullptr;
};

TEST_F(LevelEditorTest, WritesCompactJsonToGameResourcesUnderTheAssetsFolder) {
  ASSERT_TRUE(Editor(12, {"10", "00"}).SaveLevel());
  const fs::path file = folder_.path / "Game" / "Resources" / "Level12.json";
  EXPECT_EQ(FileBytes(file), R"({"level":["10","00"]})");
  // Nothing else is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator{}), 1);
}

TEST_F(LevelEditorTest, ASavedLevelIsWhatTheGameReadsBack) {
  // Levelno is the file's number, so stored level 11 reads the file saved as 12.
  ASSERT_TRUE(Editor(12, {"1-0", "0-0"}).SaveLevel());
  game_.store().SetInt("Level", 11);
  GameBoardCreator* reader = nullptr;
  // The save has to come first, since the reader loads its level while this scene opens.
  game_.Open("Game", [&] { reader = &GameObject::Create("Board").AddComponent<GameBoardCreator>(); });
  EXPECT_EQ(reader->mapData, (std::vector<std::string>{"1-0", "0-0"}));
  EXPECT_EQ(reader->m_Levels, (std::vector<std::string>{"P0", "00"}));
}

TEST_F(LevelEditorTest, ReplacesAnOlderFileOfTheSameName) {
  const fs::path file = game_.resourcesRoot() / "Level3.json";
  // The old text is longer than the new one, so bytes left over from it would show in the
  // comparison. The temporary stream closes at the end of this statement, before the save starts.
  std::ofstream(file) << R"({"level":["1000000000","0000000000","0000000000"]})";
  ASSERT_TRUE(Editor(3, {"1"}).SaveLevel());
  EXPECT_EQ(FileBytes(file), R"({"level":["1"]})");
}

TEST_F(LevelEditorTest, RecreatesAMissingResourcesFolder) {
  fs::remove_all(game_.resourcesRoot());
  // A level without rows is still saved, as an empty array.
  ASSERT_TRUE(Editor(1, {}).SaveLevel());
  EXPECT_EQ(FileBytes(game_.resourcesRoot() / "Level1.json"), R"({"level":[]})");
}

TEST_F(LevelEditorTest, AFailedSaveSaysWhereAndReportsIt) {
  // A folder squatting on the file's name cannot be replaced by a file.
  fs::create_directories(game_.resourcesRoot() / "Level4.json" / "inside");
  EXPECT_FALSE(Editor(4, {"10"}).SaveLevel());
  // A failure gives exactly one log line, which must contain the file's name, besides the false
  // result.
  ASSERT_EQ(game_.log.size(), 1u);
  EXPECT_NE(game_.log[0].find("Level4.json"), std::string::npos) << game_.log[0];
  // The failed save must leave what already stood under that name untouched.
  EXPECT_TRUE(fs::is_directory(game_.resourcesRoot() / "Level4.json" / "inside"));
  EXPECT_FALSE(fs::exists(game_.resourcesRoot() / "Level4.json.partial"));
}

}  // namespace
}  // namespace tf
