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
  // Compares floats exactly, which works because the tiles stand at values such as -1, 0 and 0.5
  // that a float holds exactly. x alone is enough since the levels here have one row. Gives null
  // if no tile stands there.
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
  // The reference turns false once the object is gone. The plain pointer and the references taken
  // from it below must not be used after that.
  Ref<GameObject> startRef(start);
  GameObject& tile = start->transform().GetChild(0).gameObject();
  BoxCollider& volume = *tile.GetComponent<BoxCollider>();

  Mover().MoveRight();
  while (volume.enabled()) Frames(1);
  // The loop above ends on the frame that switches the collider off, so this time is at most about
  // a frame late.
  const double leftAt = game.engine.clock().time();
  EXPECT_TRUE(start->transform().GetChild(1).gameObject().activeSelf()) << "a root of two children hides nothing";

  Seconds(1.0);
  // Falling 100 units in 2 s puts the tile near -50 after one second.
  const float halfway = tile.transform().position().y;
  EXPECT_LT(halfway, -40.0f);
  EXPECT_GT(halfway, -60.0f);
  EXPECT_TRUE(startRef) << "still falling";
  // Two frames of 1/60 s are added so that a removal just after the two-second mark still counts.
  Seconds(1.0 + 2.0 / 60.0);
  EXPECT_FALSE(startRef) << "removed 2 s after the cube left, at " << leftAt;

  Step(0.0f, 0.0f);
  Mover().MoveLeft();
  EXPECT_FALSE(Mover().isMoving) << "the way back is closed";
}

// The tile tips over more the further it has fallen, but drops straight down on the falling
// rule's timing; one that stands still stays square.
TEST_F(FallingTileTest, AFallingTileTumblesOnTheFallsOwnPath) {
  OpenLevel({"100"});
  GameObject& left = RootAt(-1.0f)->transform().GetChild(0).gameObject();
  GameObject& standing = RootAt(1.0f)->transform().GetChild(0).gameObject();
  const Vector3 from = left.transform().position();
  Mover().MoveRight();
  while (left.GetComponent<BoxCollider>()->enabled()) Frames(1);
  const double leftAt = game.engine.clock().time();
  // Holds the angle of the frame before, so a tile that tipped back would fail the comparison
  // below.
  float turned = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    const Vector3 at = left.transform().position();
    EXPECT_EQ(at.x, from.x);
    EXPECT_EQ(at.z, from.z);
    const float fallen = from.y - at.y;
    // At 50 units a second a frame is 0.83 units, so the tolerance of 1 allows for about one frame
    // of offset.
    EXPECT_NEAR(fallen, 50.0f * static_cast<float>(game.engine.clock().time() - leftAt), 1.0f) << "100 units in 2 s";
    // The angle is the size of the whole turn, whatever its axis.
    const float degrees = glm::degrees(glm::angle(left.transform().rotation()));
    EXPECT_GE(degrees, turned) << "it keeps tipping the same way";
    EXPECT_LE(degrees, 45.0f + 1e-3f);
    turned = degrees;
  }
  EXPECT_GT(turned, 40.0f);
  EXPECT_EQ(standing.transform().rotation(), IdentityRotation());
}

TEST_F(FallingTileTest, LeavingAGemTileHidesItsThirdChild) {
  OpenLevel({"100"});
  GameObject* middle = RootAt(0.0f);
  ASSERT_NE(middle, nullptr);
  ASSERT_EQ(middle->transform().childCount(), 3);
  GameObject& glow = middle->transform().GetChild(2).gameObject();
  // The first move only brings the cube onto the gem tile, so the third child must still show; the
  // second move leaves the tile and hides it.
  Mover().MoveRight();
  Step(0.0f, 0.0f);
  EXPECT_TRUE(glow.activeSelf());
  Mover().MoveRight();
  Step(0.0f, 0.0f);
  EXPECT_FALSE(glow.activeSelf());
}

// The visitor must first be over the tile for its leaving to mean anything, so two frames run
// before it is moved away and two after. A collider still on and a height still at 0 show that the
// fall never began.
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
