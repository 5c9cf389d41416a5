// The hint and the end of the road on the real "Game" scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/LevelCreator.h"
#include "core/LevelEditor.h"
#include "platform/ui/Button.h"
#include "screens/InGameUI.h"
#include "tests/support/GameSceneFixture.h"

namespace tf::testing {
namespace {

// Presses the hint button on the real game scene and checks what it shows on winnable, lost and
// empty boards, then covers the wrap past the last level and a board saved by the editor. The
// helpers run a frame after each press, so a check sees the finished result. PlayByHints closes
// the loop by turning the marker's place back into a step for the cube. Outcomes are read from the
// store, the current screen and the objects in the scene.
class HintTest : public GameSceneTest {
 protected:
  static bool Shown(const char* name) {
    const GameObject* object = GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
  }
  // The marker's place, found whether it shows or not.
  Vector3 Marker() { return InGameUI::_instance->HintMarker->transform().position(); }
  bool MarkerShown() { return InGameUI::_instance->HintMarker->gameObject().activeInHierarchy(); }
  void Hint() {
    InGameUI::_instance->Button_Hint();
    Frames(1);
  }
  // Follows the hints until the level is won (and the next one opens), as a stuck player might.
  int PlayByHints(int limit) {
    int steps = 0;
    // Winning raises the stored index, so the loop works only for a level opened at index 0. The
    // limit ends a run whose hints never lead to a win.
    for (; steps < limit && game.store().GetInt("Level") == 0; ++steps) {
      Hint();
      if (!MarkerShown()) break;
      // The offset from cube to marker serves as the axis input: a cube at x -1 with the marker at
      // x 0 gives 1, a step to the right. Height is left out because the cube rides above the
      // tiles.
      const Vector3 way = Marker() - Vector3(Position().x, 0.0f, Position().z);
      Step(way.x, way.z);
    }
    return steps;
  }
};

TEST_F(HintTest, TheMarkerLeadsFromAnyPointOfPlayToTheLastGem) {
  const std::vector<std::string> board = {"1000", "0000", "0000"};
  OpenLevel(board);
  Step(1.0f, 0.0f);
  Step(0.0f, 1.0f);  // two steps of the player's own, still winnable
  Hint();
  ASSERT_TRUE(MarkerShown());
  EXPECT_FALSE(Shown("HintText"));
  EXPECT_EQ(Marker().y, 0.0f) << "on the tile, not in the air";
  Step(1.0f, 0.0f);  // any step spends the hint
  EXPECT_FALSE(MarkerShown());

  // Opened again so that the count covers the whole board: 12 cells less the start are 11 gems,
  // and each hinted step must take a new one.
  OpenLevel(board);
  EXPECT_EQ(PlayByHints(20), 11) << "eleven gems, eleven hinted steps, and the level is won";
}

TEST_F(HintTest, ALostBoardSaysSoNextToTheRestart) {
  // The start is the second cell, with one gem on its left and two on its right, so going right
  // first leaves the left one behind.
  OpenLevel({"0100"});
  Step(1.0f, 0.0f);  // the first tile is cut off now
  Hint();
  EXPECT_FALSE(MarkerShown());
  EXPECT_TRUE(Shown("HintText"));
  InGameUI::_instance->Button_Restartg();
  Frames(2);
  EXPECT_FALSE(Shown("HintText")) << "a new try starts without it";
}

TEST_F(HintTest, PastTheLastLevelTheScreenSaysAllIsDoneAndStartsOver) {
  game.store().SetInt("Level", 499);
  // File names run one above the stored index: 499 reads Level500, and index 1, where the wrap
  // lands, reads Level2.
  for (const char* level : {"Level2", "Level500"}) game.resources().Override(level, nlohmann::json{{"level", {"10"}}}.dump());
  game.engine.scenes().RequestLoad(SceneNames::kGame);
  Frames(1);
  EXPECT_FALSE(Shown("m_AllDone")) << "the last level has its file";
  game.store().SetInt("Level", 500);
  game.engine.scenes().RequestLoad(SceneNames::kGame);
  Frames(1);
  ASSERT_TRUE(Shown("m_AllDone"));
  Hint();
  EXPECT_FALSE(MarkerShown()) << "nothing to hint on an empty board";
  ASSERT_TRUE(GameObject::Find("gg")->GetComponent<Button>()->Click());
  Frames(2);
  EXPECT_EQ(game.store().GetInt("Level"), 1) << "the index wraps to 1, the second level";
  EXPECT_FALSE(Shown("m_AllDone"));
}

TEST_F(HintTest, ALevelTheEditorSavesBuildsTheSameBoard) {
  const std::vector<std::string> rows = {".10", "000", "0.0"};
  game.Open("Editor", [] {
    LevelEditor& editor = GameObject::Create("Editor").AddComponent<LevelEditor>();
    // The editor counts levels from 1 and the store from 0, so level 7 saved here is opened below
    // through index 6.
    editor.Levelno = 7;
    // The lambda captures nothing, so the board is written out again; it must stay equal to rows.
    editor.levelDetails.level = {".10", "000", "0.0"};
    ASSERT_TRUE(editor.SaveLevel());
  });
  game.store().SetInt("Level", 6);
  game.engine.scenes().RequestLoad(SceneNames::kGame);
  Frames(1);
  std::set<std::pair<int, int>> built, expected;
  GameObject::VisitActive([&](GameObject& object) {
    if (object.name == "TileWithGem(Clone)" || object.name == "TileWithPlayer(Clone)") {
      const Vector3 at = object.transform().position();
      // A board of three by three is centred on the origin, so x and z run from -1 to 1 and adding
      // 1 gives column and row: x 0, z -1 is row 0, column 1.
      built.insert({static_cast<int>(at.z + 1.0f), static_cast<int>(at.x + 1.0f)});
    }
    // The visit has to go on after a match, since all seven cells of the board are wanted.
    return false;
  });
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (rows[static_cast<size_t>(i)][static_cast<size_t>(j)] != '.') expected.insert({i, j});
  EXPECT_EQ(built, expected);
  EXPECT_EQ(GameObject::FindObjectOfType<LevelCreator>()->mapData, rows);
  EXPECT_EQ(Position().x, 0.0f) << "the cube on the start cell";
  EXPECT_EQ(Position().z, -1.0f);
}

}  // namespace
}  // namespace tf::testing
