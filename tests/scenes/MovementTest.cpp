// The cube's steps on a real board: the ray test, where it lands, and the moving guard.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "scenes/Layers.h"
#include "tests/support/GameSceneFixture.h"

namespace tf::testing {
namespace {

class MovementTest : public GameSceneTest {};

TEST_F(MovementTest, AStepLandsOnTheTileItMetAndABlockedMoveChangesNothing) {
  OpenLevel({"100"});  // start at x = -1, gems at 0 and +1
  const Vector3 start = Position();
  EXPECT_EQ(start, Vector3(-1.0f, 0.6f, 0.0f));

  Mover().MoveLeft();  // nothing within 1 unit
  EXPECT_FALSE(Mover().isMoving);
  Frames(20);
  EXPECT_EQ(Position(), start);

  Mover().MoveRight();
  EXPECT_TRUE(Mover().isMoving) << "the step begins in the frame of the call";
  Frames(1);
  EXPECT_NE(Position(), start);
  Step(0.0f, 0.0f);
  EXPECT_FALSE(Mover().isMoving);
  EXPECT_EQ(Position(), Vector3(0.0f, 0.6f, 0.0f)) << "exactly on the tile, at the cube's own height";
  EXPECT_EQ(Manager().Playerpos, Position());
}

TEST_F(MovementTest, UpIsTheNextRowOfTheFile) {
  OpenLevel({"1", "0"});
  Mover().MoveUp();
  Step(0.0f, 0.0f);
  EXPECT_EQ(Position(), Vector3(0.0f, 0.6f, 0.5f));
}

TEST_F(MovementTest, TheHitNameDecidesBetweenItsPlaceAndOneWholeUnit) {
  struct Case {
    const char* name;
    float landsAtX;
  };
  // A volume 0.7 to the right of a lone start tile: board pieces are landed on, anything else
  // is only a reason that the step is allowed.
  const Case cases[] = {{"Tile", 0.7f}, {"GemStone", 0.7f}, {"Target", 0.7f}, {"Wall", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLevel({"1"});
    GameObject& thing = GameObject::Create(c.name);
    thing.layer = scenes::kBoardLayer;
    thing.transform().SetPosition(Vector3(0.7f, 0.0f, 0.2f));
    BoxCollider& volume = thing.AddComponent<BoxCollider>();
    volume.center = Vector3(0.0f, 0.45f, 0.0f);
    volume.size = Vector3(0.2f, 0.9f, 2.0f);
    Mover().MoveRight();
    Step(0.0f, 0.0f);
    const float z = c.landsAtX == 1.0f ? 0.0f : 0.2f;
    EXPECT_EQ(Position(), Vector3(c.landsAtX, 0.6f, z));
  }
}

TEST_F(MovementTest, AMoveDuringAStepIsIgnoredEvenInAnotherDirection) {
  OpenLevel({".0.", "010", ".0."});
  Mover().MoveRight();
  Frames(3);
  Mover().MoveUp();
  Mover().MoveLeft();
  Step(0.0f, 0.0f);
  EXPECT_EQ(Position(), Vector3(1.0f, 0.6f, 0.0f));
}

TEST_F(MovementTest, AHeldCubeTestsTheWayButNeverSteps) {
  OpenLevel({"10"});
  Mover().dontmove = true;
  const Vector3 start = Position();
  Mover().MoveRight();
  EXPECT_FALSE(Mover().isMoving);
  Frames(30);
  EXPECT_EQ(Position(), start);
}

}  // namespace
}  // namespace tf::testing
