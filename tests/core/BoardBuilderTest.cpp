#include "core/LevelCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

using Places = std::vector<std::string>;

Places PlacesOf(std::string_view tag) {
  Places places;
  for (GameObject* tile : GameObject::FindGameObjectsWithTag(tag)) places.push_back(Where(tile->transform().position()));
  std::sort(places.begin(), places.end());
  return places;
}

Places Sorted(Places places) {
  std::sort(places.begin(), places.end());
  return places;
}

// Stands in for the game manager: counts the gem tiles when it starts, as the level's target.
class GemCounter : public Component {
 public:
  size_t counted = 0;
  void Start() override { counted = GameObject::FindGameObjectsWithTag("GemTile").size(); }
};

class BoardBuilderTest : public ::testing::Test {
 protected:
  void OpenGame(const std::string& levelJson) {
    game_.resources().Override("Level1", levelJson);
    game_.Open("Game", [this] {
      // Created first, so only the execution order can put the board before its count.
      counter_ = &GameObject::Create("GameManager").AddComponent<GemCounter>();
      builder_ = &GameObject::Create("LevelCreator").AddComponent<LevelCreator>();
      builder_->m_TileWithPlayer = Tile("TileWithPlayer", "StartTile");
      builder_->m_TileWithGem = Tile("TileWithGem", "GemTile");
    });
  }
  static Template Tile(std::string name, std::string tag) {
    return Template(name, [name, tag]() -> GameObject& {
      GameObject& root = GameObject::Create(name);
      root.tag = tag;
      return root;
    });
  }

  TempFolder folder_;
  TestGame game_{folder_.path};
  GemCounter* counter_ = nullptr;
  LevelCreator* builder_ = nullptr;
};

TEST_F(BoardBuilderTest, PlacesOneTilePerCellCentredOnTheOrigin) {
  struct Case {
    std::string json;
    Places starts;
    Places gems;
  };
  const Case cases[] = {
      {R"({"level":["10","00"]})", {"(-0.5, 0, -0.5)"}, {"(0.5, 0, -0.5)", "(-0.5, 0, 0.5)", "(0.5, 0, 0.5)"}},
      // '-' is a cell of its own: W = 3, so the start tile is at -1 and the gem at +1.
      {R"({"level":["1-0"]})", {"(-1, 0, 0)"}, {"(1, 0, 0)"}},
      // A short row starts at the same x as row 0.
      {R"({"level":["100","0"]})", {"(-1, 0, -0.5)"}, {"(0, 0, -0.5)", "(1, 0, -0.5)", "(-1, 0, 0.5)"}},
      // A longer row runs on past row 0's width; any number of start tiles; other characters are empty.
      {R"({"level":["11","1-1 0x2"]})", {"(-0.5, 0, -0.5)", "(0.5, 0, -0.5)", "(-0.5, 0, 0.5)", "(1.5, 0, 0.5)"},
       {"(3.5, 0, 0.5)"}},
      // An empty row 0 has width 0, whose centre is -0.5.
      {R"({"level":["","10"]})", {"(0.5, 0, 0.5)"}, {"(1.5, 0, 0.5)"}},
      {R"({"level":["2 x-", "P"]})", {}, {}},
      // A cell is a character, not a byte: "·" is two bytes and one empty cell.
      {"{\"level\":[\"1\u00b70\"]}", {"(-1, 0, 0)"}, {"(1, 0, 0)"}},
      {"{\"level\":[\"\u00e9\u00e90\", \"1\u20ac0\"]}", {"(-1, 0, 0.5)"}, {"(1, 0, -0.5)", "(1, 0, 0.5)"}},
  };
  for (const Case& c : cases) {
    OpenGame(c.json);
    EXPECT_EQ(PlacesOf("StartTile"), Sorted(c.starts)) << c.json;
    EXPECT_EQ(PlacesOf("GemTile"), Sorted(c.gems)) << c.json;
    EXPECT_EQ(builder_->gg, static_cast<int>(c.gems.size())) << c.json;
    EXPECT_EQ(counter_->counted, c.gems.size()) << c.json << ": the board stands before the gems are counted";
  }
}

TEST_F(BoardBuilderTest, CopiesAreRootsNamedAfterTheirTemplates) {
  OpenGame(R"({"level":["10"]})");
  for (const char* name : {"TileWithPlayer(Clone)", "TileWithGem(Clone)"}) {
    GameObject* tile = GameObject::Find(name);
    ASSERT_NE(tile, nullptr) << name;
    EXPECT_EQ(tile->parent(), nullptr) << name;
  }
  EXPECT_EQ(builder_->mapData, std::vector<std::string>{"10"});
}

TEST_F(BoardBuilderTest, ReadsTheStoredLevel) {
  game_.store().SetInt("Level", 4);
  game_.resources().Override("Level5", R"({"level":["0-0"]})");
  OpenGame(R"({"level":["1"]})");  // Level1, which must not be read
  EXPECT_EQ(PlacesOf("GemTile"), Sorted({"(-1, 0, 0)", "(1, 0, 0)"}));
  EXPECT_EQ(PlacesOf("StartTile"), Places{});
}

}  // namespace
}  // namespace tf
