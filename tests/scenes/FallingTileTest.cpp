// A tile the cube has left drops away and closes the way back.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "tests/support/GameSceneFixture.h"

namespace tf::testing {
namespace {

class FallingTileTest : public GameSceneTest {
 protected:
  GameObject* RootAt(float x) {
    for (GameObject* root : game.engine.world().Roots())
      if (root->name.find("(Clone)") != std::string::npos && root->transform().position().x == x) return root;
    return nullptr;
  }
};

TEST_F(FallingTileTest, TheLeftTileSwitchesOffAtOnceSinksAndIsGoneAfterTwoSeconds) {
  OpenLevel({"100"});
  GameObject* start = RootAt(-1.0f);
  ASSERT_NE(start, nullptr);
  Ref<GameObject> startRef(start);
  GameObject& tile = start->transform().GetChild(0).gameObject();
  BoxCollider& volume = *tile.GetComponent<BoxCollider>();

  Mover().MoveRight();
  while (volume.enabled()) Frames(1);
  const double leftAt = game.engine.clock().time();
  EXPECT_TRUE(start->transform().GetChild(1).gameObject().activeSelf()) << "a root of two children hides nothing";

  Seconds(1.0);
  const float halfway = tile.transform().position().y;
  EXPECT_LT(halfway, -40.0f);
  EXPECT_GT(halfway, -60.0f);
  EXPECT_TRUE(startRef) << "still falling";
  Seconds(1.0 + 2.0 / 60.0);
  EXPECT_FALSE(startRef) << "removed 2 s after the cube left, at " << leftAt;

  Step(0.0f, 0.0f);
  Mover().MoveLeft();
  EXPECT_FALSE(Mover().isMoving) << "the way back is closed";
}

TEST_F(FallingTileTest, LeavingAGemTileHidesItsThirdChild) {
  OpenLevel({"100"});
  GameObject* middle = RootAt(0.0f);
  ASSERT_NE(middle, nullptr);
  ASSERT_EQ(middle->transform().childCount(), 3);
  GameObject& glow = middle->transform().GetChild(2).gameObject();
  Mover().MoveRight();
  Step(0.0f, 0.0f);
  EXPECT_TRUE(glow.activeSelf());
  Mover().MoveRight();
  Step(0.0f, 0.0f);
  EXPECT_FALSE(glow.activeSelf());
}

TEST_F(FallingTileTest, AnotherObjectLeavingChangesNothing) {
  OpenLevel({"10"});
  GameObject* gemTile = RootAt(0.5f);
  ASSERT_NE(gemTile, nullptr);
  BoxCollider& volume = *gemTile->transform().GetChild(0).gameObject().GetComponent<BoxCollider>();
  GameObject& visitor = GameObject::Create("Visitor");
  visitor.AddComponent<BoxCollider>().size = Vector3(0.3f);
  visitor.transform().SetPosition(Vector3(0.5f, 0.6f, 0.0f));
  Frames(2);
  visitor.transform().SetPosition(Vector3(5.0f, 0.6f, 0.0f));
  Frames(2);
  EXPECT_TRUE(volume.enabled());
  EXPECT_EQ(gemTile->transform().GetChild(0).gameObject().transform().position().y, 0.0f);
}

}  // namespace
}  // namespace tf::testing
