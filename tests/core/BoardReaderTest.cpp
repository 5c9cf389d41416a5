/*
 * Checks how GameBoardCreator turns a level's JSON text into board strings, a size and a camera
 * position, and that LevelCreator picks the same file. The first two tests call the static row
 * conversion directly. The others put the level text and the stored level index in place, open a
 * scene, and then read the component's fields, because the reading happens while the scene opens.
 * Text set after OpenGame would come too late for that scene.
 */
#include "core/GameBoardCreator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/LevelCreator.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

using Rows = std::vector<std::string>;

TEST(CreateLevelDataToGenerate, OneCharacterPerDashSeparatedToken) {
  struct Case {
    std::string row;
    std::string board;
  };
  // A row is split at '-' and gives one character per token: exactly "1" becomes 'P', exactly "0"
  // stays '0', and anything else, the empty token included, becomes '1'. So "0--1" has the tokens
  // "0", "" and "1" and gives "01P", while "10101" is a single unknown token and gives "1".
  const Case cases[] = {
      {"1-0-2-0", "P010"}, {"0-0", "00"}, {"", "1"},      {"10101", "1"}, {"1", "P"},  {"0", "0"},
      {" 1", "1"},         {"01", "1"},   {"1 ", "1"},    {"1-", "P1"},   {"-", "11"}, {"0--1", "01P"},
      {"-1-", "1P1"},      {"P", "1"},    {"x-1-0", "1P0"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameBoardCreator::CreateLevelDataToGenerate({c.row}), Rows{c.board}) << '"' << c.row << '"';
}

// An empty row still gives a string, since it holds one empty token; only an empty list gives no
// strings.
TEST(CreateLevelDataToGenerate, KeepsOneStringPerRowInOrder) {
  EXPECT_EQ(GameBoardCreator::CreateLevelDataToGenerate({"1-0", "", "0-0-0", "1"}), (Rows{"P0", "1", "000", "P"}));
  EXPECT_EQ(GameBoardCreator::CreateLevelDataToGenerate({}), Rows{});
}

// A game scene with a camera and the board reader; the camera starts away from any board
// placement so that "left unchanged" is visible.
class BoardReaderTest : public ::testing::Test {
 protected:
  static constexpr Vector3 kSceneCamera{7.0f, 8.0f, 9.0f};

  // The fields are filled in after AddComponent, so the reader must not read the level before this
  // callback has finished. The "scene" values differ from any result a test expects, which shows
  // whether they were replaced.
  void OpenGame(bool withCamera = true) {
    game_.Open("Game", [this, withCamera] {
      GameObject& camera = GameObject::Create("Main Camera");
      camera.AddComponent<Camera>();
      camera.transform().SetPosition(kSceneCamera);
      camera.transform().SetRotation(sceneRotation_);
      camera_ = &camera;
      GameObject& board = GameObject::Create("Board");
      reader_ = &board.AddComponent<GameBoardCreator>();
      // Without this link the camera object still exists, so a test can check that the reader did
      // not move it.
      if (withCamera) reader_->m_Camera = &camera;
      reader_->m_Levels = {"scene value"};
      reader_->m_LevelsData = "scene text";
    });
  }

  // Must stay above game_, which is built from its path; members are destroyed in reverse order,
  // so the folder also outlives the game.
  TempFolder folder_;
  TestGame game_{folder_.path};
  Quaternion sceneRotation_ = EulerDegrees(60.0f, 0.0f, 0.0f);
  GameObject* camera_ = nullptr;
  GameBoardCreator* reader_ = nullptr;
};

TEST_F(BoardReaderTest, CameraStandsOverTheBoardCentreAtMinusTen) {
  struct Case {
    Rows level;
    int columns;
    int rows;
    Vector3 camera;
  };
  const Rows fiveByFive(5, "1-0-0-0-0");
  const Rows fourBySix(6, "0-0-1-0");
  // The camera goes to ((columns - 1) / 2, (rows - 1) / 2, -10). Four tokens in the first row and
  // six rows give x = 3 / 2 = 1.5 and y = 5 / 2 = 2.5.
  const Case cases[] = {
      {fiveByFive, 5, 5, {2.0f, 2.0f, -10.0f}},
      {fourBySix, 4, 6, {1.5f, 2.5f, -10.0f}},
      {{"10101", "00000", "11"}, 1, 3, {0.0f, 1.0f, -10.0f}},  // no '-': one token per row
      {{"1"}, 1, 1, {0.0f, 0.0f, -10.0f}},
      {{"1-0", "1-0-0-0"}, 2, 2, {0.5f, 0.5f, -10.0f}},  // columns come from the first row only
  };
  for (const Case& c : cases) {
    std::string json = "{\"level\":[";
    // Rows are pasted in without JSON escaping, so a case must not contain quotes or backslashes.
    for (size_t i = 0; i < c.level.size(); ++i) json += (i ? ",\"" : "\"") + c.level[i] + "\"";
    game_.resources().Override("Level1", json + "]}");
    OpenGame();
    EXPECT_EQ(reader_->mapData, c.level) << json;
    EXPECT_EQ(reader_->m_Levels, GameBoardCreator::CreateLevelDataToGenerate(c.level)) << json;
    EXPECT_EQ(reader_->columns, c.columns) << json;
    EXPECT_EQ(reader_->rows, c.rows) << json;
    EXPECT_EQ(Where(camera_->transform().position()), Where(c.camera)) << json;
    EXPECT_TRUE(camera_->transform().rotation() == sceneRotation_) << "the scene's rotation is kept";
  }
}

TEST_F(BoardReaderTest, WithoutACameraTheSizeIsStillStored) {
  game_.resources().Override("Level1", R"({"level":["1-0-0","0-0-0"]})");
  OpenGame(/*withCamera=*/false);
  EXPECT_EQ(reader_->columns, 3);
  EXPECT_EQ(reader_->rows, 2);
  EXPECT_EQ(Where(camera_->transform().position()), Where(kSceneCamera));
}

TEST_F(BoardReaderTest, ReadsTheFileOfTheStoredLevelAndLogsItsName) {
  // Stored index 2 means Level3. Level2 is present as well, so a reader that forgot to add one
  // would load a valid but different board.
  game_.store().SetInt("Level", 2);
  game_.resources().Override("Level2", R"({"level":["0"]})");
  game_.resources().Override("Level3", R"({"level":["1-0-0"]})");
  OpenGame();
  EXPECT_EQ(reader_->m_Levels, Rows{"P00"});
  EXPECT_EQ(reader_->m_LevelsData, R"({"level":["1-0-0"]})");
  EXPECT_EQ(game_.log, std::vector<std::string>{"Level3"});
}

// The reader and the builder side by side, on level files written to the resources folder.
TEST(LevelFileChoice, BothComponentsReadLevelOfStoredIndexPlusOne) {
  struct Case {
    std::optional<int> stored;  // nullopt: a fresh install, no key at all
    std::string file;
  };
  // A missing key counts as index 0, and index 9 checks that the name can take a two-digit number.
  const Case cases[] = {{std::nullopt, "Level1"}, {0, "Level1"}, {1, "Level2"}, {9, "Level10"}};
  for (const Case& c : cases) {
    // A new folder and game per case keep a level stored by one case from reaching the next.
    TempFolder folder;
    TestGame game(folder.path);
    // Each file has its own gem count, so the builder shows which file it read.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Level1", R"({"level":["10"]})"}, {"Level2", R"({"level":["100"]})"}, {"Level10", R"({"level":["1000"]})"}};
    for (const auto& [name, text] : files) std::ofstream(game.resourcesRoot() / (name + ".json")) << text;
    if (c.stored) game.store().SetInt("Level", *c.stored);

    GameBoardCreator* reader = nullptr;
    LevelCreator* builder = nullptr;
    game.Open("Game", [&] {
      reader = &GameObject::Create("Board").AddComponent<GameBoardCreator>();
      builder = &GameObject::Create("Level").AddComponent<LevelCreator>();
    });
    const auto expected = game.resources().LoadText(c.file);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(reader->m_LevelsData, expected) << c.file;
    EXPECT_EQ(builder->m_LevelsData, expected) << c.file;
    // The builder counts '0' characters: one in "10", two in "100" and three in "1000".
    EXPECT_EQ(builder->gg, static_cast<int>(c.file == "Level1" ? 1 : c.file == "Level2" ? 2 : 3));
    EXPECT_EQ(game.log, std::vector<std::string>{c.file}) << "one line, from the reader only";
  }
}

// Anything that is not a level file leaves the board reader as the scene set it and builds
// nothing; an empty array only empties the board strings.
TEST(BoardFailures, NoLevelFileLeavesSizeAndCameraAndBuildsNothing) {
  struct Case {
    std::string what;
    std::optional<std::string> text;  // nullopt: no resource of that name
    Rows levelsAfter;
  };
  const Rows untouched{"scene value"};
  // One wrong element type rejects the whole array. The empty array is valid and replaces the
  // board strings, but it has no first row to count columns in, so size and camera stay as they
  // were.
  const Case cases[] = {
      {"missing resource", std::nullopt, untouched},
      {"not JSON", "{\"level\": [\"10\"", untouched},
      {"plain text", "1-0-0", untouched},
      {"no level member", R"({"levels":["10"]})", untouched},
      {"level is null", R"({"level":null})", untouched},
      {"level is a string", R"({"level":"10"})", untouched},
      {"level holds numbers", R"({"level":[10, 0]})", untouched},
      {"top level is an array", R"([["10"]])", untouched},
      {"empty level array", R"({"level":[]})", Rows{}},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    TestGame game(folder.path);
    if (c.text) game.resources().Override("Level1", *c.text);
    GameObject* camera = nullptr;
    GameBoardCreator* reader = nullptr;
    LevelCreator* builder = nullptr;
    game.Open("Game", [&] {
      camera = &GameObject::Create("Main Camera");
      camera->transform().SetPosition({3.0f, 4.0f, 5.0f});
      reader = &GameObject::Create("Board").AddComponent<GameBoardCreator>();
      reader->m_Camera = camera;
      reader->m_Levels = untouched;
      reader->m_LevelsData = "scene text";  // overwritten even by "nothing"
      builder = &GameObject::Create("Level").AddComponent<LevelCreator>();
      // Both templates are set, so a missing clone below is due to the level text and not to a
      // missing template.
      builder->m_TileWithPlayer = Template("TileWithPlayer", []() -> GameObject& { return GameObject::Create("TileWithPlayer"); });
      builder->m_TileWithGem = Template("TileWithGem", []() -> GameObject& { return GameObject::Create("TileWithGem"); });
    });
    EXPECT_EQ(game.log, std::vector<std::string>{"Level1"}) << c.what;
    // The raw text is stored before it is judged: broken text is kept as it is, and a missing
    // resource leaves nullopt in place of "scene text".
    EXPECT_EQ(reader->m_LevelsData, c.text) << c.what;
    EXPECT_EQ(reader->m_Levels, c.levelsAfter) << c.what;
    // The callback does not set columns or rows, so 5 by 5 is what the component holds before any
    // board is read.
    EXPECT_EQ(reader->columns, 5) << c.what;
    EXPECT_EQ(reader->rows, 5) << c.what;
    EXPECT_EQ(Where(camera->transform().position()), "(3, 4, 5)") << c.what;
    EXPECT_EQ(builder->gg, 0) << c.what;
    EXPECT_EQ(GameObject::Find("TileWithPlayer(Clone)"), nullptr) << c.what;
    EXPECT_EQ(GameObject::Find("TileWithGem(Clone)"), nullptr) << c.what;
  }
}

}  // namespace
}  // namespace tf
