/*
 * Drives tweens through a real Engine, one RunFrame at a time, and checks what each frame leaves
 * behind. The first fixture records the callbacks of value animations, some of them started from a
 * component's Update. The second moves real objects and compares their world positions with the
 * ease computed by hand, often while a Pusher writes the same transform. Expected counts rest on
 * the engine's 60 fps step, so a duration in seconds times 60 gives the number of steps.
 */
#include "platform/time/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Ease.h"
#include "platform/time/Time.h"

namespace tf {
namespace {

struct Step {
  unsigned long long frame;
  float value;
};

// Starts a value animation from its Update in the frame it is told, as game code would.
class Animator : public Component {
 public:
  // An absolute frame number compared for equality, so it must be set before that frame runs; a
  // number already passed would start nothing.
  unsigned long long startFrame = 3;
  Tweens::ValueOptions options;
  // Must be set before the start frame and outlive the animation, because the callback keeps this
  // raw pointer.
  std::vector<Step>* steps = nullptr;
  void Update() override {
    if (Time::frameCount() != startFrame) return;
    // The capture copies the pointer rather than `this`, so the callback does not depend on the
    // component. It also replaces any onUpdate given in the options, which is why the tests leave
    // that field empty.
    options.onUpdate = [steps = steps](float v) { steps->push_back({Time::frameCount(), v}); };
    Tweens::Value(gameObject(), options);
  }
};

class TweensTest : public ::testing::Test {
 protected:
  Animator& Make(Tweens::ValueOptions options) {
    Animator& animator = GameObject::Create("animated").AddComponent<Animator>();
    animator.options = std::move(options);
    animator.steps = &steps;
    return animator;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }

  Engine engine;  // 60 fps
  std::vector<Step> steps;
};

TEST_F(TweensTest, StepsFromTheNextFrameAndEndsExactlyOnTheEndValue) {
  struct Case {
    float duration;
    // Duration times 60, rounded up, and at least one: 0.1 s gives 6 steps, while zero and
    // negative durations still deliver a single one.
    size_t stepCount;
  };
  // 0.26 s is 15.6 frames: the 16th step overshoots in time and must still deliver `to`.
  const Case cases[] = {{0.1f, 6}, {0.25f, 15}, {0.26f, 16}, {0.0f, 1}, {-1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    steps.clear();
    // `from` lies above `to`, so the values must fall strictly from step to step and stay between
    // 0.7 and 3.
    const float from = 3.0f, to = 0.7f;
    Animator& animator = Make({.from = from, .to = to, .duration = c.duration, .onUpdate = {}});
    // The start falls in the second of the 40 frames and the first step in the third, so even 16
    // steps are over by the 18th. The remaining frames would expose a surplus step.
    animator.startFrame = Time::frameCount() + 2;
    Frames(40);
    // An assertion rather than an expectation, because front() and back() below need a non-empty
    // vector.
    ASSERT_EQ(steps.size(), c.stepCount);
    EXPECT_EQ(steps.front().frame, animator.startFrame + 1);
    EXPECT_EQ(steps.back().value, to);
    for (size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].frame, steps.front().frame + i) << "one step a frame";
      EXPECT_LE(steps[i].value, from);
      EXPECT_GE(steps[i].value, to);
      if (i > 0) {
        EXPECT_LT(steps[i].value, steps[i - 1].value);
      }
    }
    // The third of six steps is at half the duration, where the default ease must give one half: 3
    // + (0.7 - 3) * 0.5 = 1.85.
    if (c.stepCount == 6) {
      EXPECT_NEAR(steps[2].value, from + (to - from) * 0.5f, 1e-5f);
    }
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
  }
}

TEST_F(TweensTest, AnAnimationDiesWithItsObject) {
  for (const bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    steps.clear();
    Animator& animator = Make({.duration = 1.0f, .onUpdate = {}});
    animator.startFrame = Time::frameCount() + 1;
    // The first frame starts the animation and the next three step it. One second is 60 steps, so
    // it is still running when its object is destroyed.
    Frames(4);
    ASSERT_EQ(steps.size(), 3u);
    GameObject& object = animator.gameObject();
    if (immediate) {
      GameObject::DestroyImmediate(&object);
    } else {
      GameObject::Destroy(&object);
    }
    // A plain destroy comes at step 10, after this frame's step 7.
    Frames(5);
    // An immediate destroy between frames leaves the count at 3; a plain one lets the coming frame
    // deliver a fourth value first.
    EXPECT_EQ(steps.size(), immediate ? 3u : 4u);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
  }
}

TEST_F(TweensTest, AnAnimationStartedByAStepBeginsInTheNextFrame) {
  GameObject& owner = GameObject::Create("owner");
  // Brings the frame count to 1, so a tween made after it first steps in frame 2.
  engine.RunFrame();
  Tweens::Value(owner, {.duration = 0.0f, .onUpdate = [&](float) {
                          // The -1 marks the outer callback's entry, so it can't be mistaken for a
                          // value delivered by the inner tween.
                          steps.push_back({Time::frameCount(), -1.0f});
                          // Made while the tweens are being stepped. Its zero duration would let
                          // it finish at once if it joined the current pass, so frame 3 proves
                          // that it waited.
                          Tweens::Value(owner, {.duration = 0.0f, .onUpdate = [&](float v) {
                                                  steps.push_back({Time::frameCount(), v});
                                                }});
                        }});
  Frames(3);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].frame, 2u);
  EXPECT_EQ(steps[1].frame, 3u);
  // No `to` was given, so this also fixes the default end value at 1.
  EXPECT_EQ(steps[1].value, 1.0f);
}


// Writes the world position in every Update (step 5), before the tweens of step 7, as the
// mover's steady driver does.
class Pusher : public Component {
 public:
  // A displacement for each frame, not a speed per second.
  Vector3 perFrame{0.0f};
  void Update() override {
    // Adds to the position it reads, so whatever a tween wrote in the last frame becomes the base
    // of the next push.
    transform().SetPosition(transform().position() + perFrame);
  }
};

class MoveTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
  // Runs one frame after placing the object, so call it before making tweens whose frames are
  // counted.
  GameObject& Object(Vector3 at) {
    GameObject& object = GameObject::Create("moved");
    object.transform().SetPosition(at);
    engine.RunFrame();
    return object;
  }

  Engine engine;  // 60 fps
};

TEST_F(MoveTest, MoveFollowsTheEaseFromTheStartAtTheCallAndEndsExactlyOnTarget) {
  // Chosen so that from + (target - from) * 1 misses target by a rounding.
  const Vector3 from{0.3f, 0.6f, -1.7f}, target{-0.9f, 0.6f, 2.9f};
  GameObject& object = Object(from);
  // Another driver writes the position every frame; the tween's path must not bend to it.
  Pusher& pusher = object.AddComponent<Pusher>();
  // If the tween built on the current position, z would drift by 0.05 a frame, far beyond the 1e-5
  // tolerance below.
  pusher.perFrame = {0.0f, 0.0f, 0.05f};
  Tweens::Move(object, target, 0.25f, Ease::OutQuad);  // 15 frames
  for (int k = 1; k <= 15; ++k) {
    engine.RunFrame();
    SCOPED_TRACE(k);
    const Vector3 at = object.transform().position();
    if (k < 15) {
      // Computed from the position at the call. At k = 3 OutQuad gives 1 - 0.8 * 0.8 = 0.36, so x
      // is 0.3 - 1.2 * 0.36 = -0.132.
      const Vector3 expected = from + (target - from) * Evaluate(Ease::OutQuad, k / 15.0f);
      EXPECT_NEAR(at.x, expected.x, 1e-5f);
      EXPECT_NEAR(at.z, expected.z, 1e-5f);
    } else {
      // Exact equality holds only if the last step writes the target itself instead of the
      // interpolated sum.
      EXPECT_EQ(at, target);
    }
  }
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
  engine.RunFrame();
  EXPECT_NEAR(object.transform().position().z, target.z + 0.05f, 1e-6f) << "the tween has let go";
}

TEST_F(MoveTest, AnOvershootingEasePassesBeyondTheTarget) {
  GameObject& object = Object({0.0f, 0.0f, 0.0f});
  Tweens::Move(object, {1.0f, 0.0f, 0.0f}, 0.5f, Ease::OutBack);
  float furthest = 0.0f;
  for (int k = 0; k < 30; ++k) {
    engine.RunFrame();
    // Keeps the largest x of all 30 frames. It must exceed 1.05, so eased values above 1 may not
    // be clamped, yet the last frame has to land on 1 exactly.
    furthest = std::max(furthest, object.transform().position().x);
  }
  EXPECT_GT(furthest, 1.05f);
  EXPECT_EQ(object.transform().position().x, 1.0f);
}

TEST_F(MoveTest, ZeroOrNegativeDurationSetsTheTargetAtTheFirstStep) {
  for (const float duration : {0.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    GameObject& moved = Object({0.0f, 0.0f, 0.0f});
    // Creating this object runs a frame too, so both objects are made before either tween; the
    // single RunFrame below is then the first step of both.
    GameObject& lowered = Object({2.0f, 3.0f, 4.0f});
    Tweens::Move(moved, {5.0f, 6.0f, 7.0f}, duration, Ease::InOutElastic);
    Tweens::MoveY(lowered, -100.0f, duration);
    EXPECT_EQ(moved.transform().position(), Vector3(0.0f)) << "not before the next frame";
    EXPECT_EQ(lowered.transform().position().y, 3.0f);
    engine.RunFrame();
    EXPECT_EQ(moved.transform().position(), Vector3(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(lowered.transform().position(), Vector3(2.0f, -100.0f, 4.0f));
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
  }
}

// A tile drops from its root: world height, not local, and x and z stay with whoever moves them.
TEST_F(MoveTest, MoveYWritesOnlyTheWorldHeight) {
  GameObject& root = GameObject::Create("root");
  root.transform().SetPosition({2.0f, 0.5f, 3.0f});
  GameObject& tile = GameObject::Create("tile", &root);
  tile.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  Pusher& pusher = tile.AddComponent<Pusher>();
  pusher.perFrame = {0.25f, 0.0f, -0.5f};
  // The pusher already runs in this frame, hence the k + 1 in the expected x and z: after the
  // first tween frame x is 2 + 0.25 * 2 = 2.5.
  engine.RunFrame();
  Tweens::MoveY(tile, -100.0f, 2.0f);  // 120 frames
  for (int k = 1; k <= 120; ++k) {
    engine.RunFrame();
    const Vector3 at = tile.transform().position();
    ASSERT_NEAR(at.x, 2.0f + 0.25f * (k + 1), 1e-4f) << k;
    ASSERT_NEAR(at.z, 3.0f - 0.5f * (k + 1), 1e-4f) << k;
    if (k == 60) {
      // Half the time, so half the way from 0.5 down to -100: 0.5 - 50.25 = -49.75.
      EXPECT_NEAR(at.y, 0.5f + (-100.5f) * 0.5f, 1e-4f);
    }
  }
  // With the root at height 0.5, writing the local height instead would leave the tile at -99.5.
  EXPECT_EQ(tile.transform().position().y, -100.0f);
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

// A second tween does not cancel the first: both write each step, the later made last.
TEST_F(MoveTest, TweensOnOneObjectAllWriteAndTheLaterMadeWins) {
  GameObject& object = Object({0.0f, 0.0f, 0.0f});
  Tweens::Move(object, {1.0f, 1.0f, 1.0f}, 0.25f, Ease::Linear);
  Tweens::MoveY(object, -5.0f, 0.5f);
  Tweens::Move(object, {-1.0f, 0.0f, 0.0f}, 0.1f, Ease::Linear);
  // Three frames are half of the last Move's 0.1 s, so it puts x at -0.5, while the first Move
  // alone would have x at 0.2.
  Frames(3);
  EXPECT_NEAR(object.transform().position().x, -0.5f, 1e-5f) << "the later Move writes last";
  Frames(12);  // the first Move has ended; MoveY goes on with the height
  const Vector3 at = object.transform().position();
  EXPECT_EQ(at.x, 1.0f);
  EXPECT_EQ(at.z, 1.0f);
  // Frame 15 is half of MoveY's 30. The first Move sets y to 1 in this same frame, and MoveY, made
  // after it, overwrites that.
  EXPECT_NEAR(at.y, -2.5f, 1e-5f);
  Frames(15);
  EXPECT_EQ(object.transform().position(), Vector3(1.0f, -5.0f, 1.0f));
}

// Run under the sanitizer build too: a tween of a freed object must never be stepped.
TEST_F(MoveTest, AMoveDiesWithItsObjectOrItsParent) {
  enum class How { Destroy, DestroyImmediate, DestroyParent };
  for (const How how : {How::Destroy, How::DestroyImmediate, How::DestroyParent}) {
    SCOPED_TRACE(static_cast<int>(how));
    GameObject& root = GameObject::Create("root");
    GameObject& object = GameObject::Create("moved", &root);
    engine.RunFrame();
    // Ten seconds are 600 frames, so both tweens are still under way when the object goes, and
    // both must disappear with it.
    Tweens::Move(object, {3.0f, 0.0f, 0.0f}, 10.0f, Ease::InOutSine);
    Tweens::MoveY(object, -100.0f, 10.0f);
    Frames(3);
    ASSERT_GT(object.transform().position().x, 0.0f);
    switch (how) {
      case How::Destroy: GameObject::Destroy(&object); break;
      case How::DestroyImmediate: GameObject::DestroyImmediate(&object); break;
      case How::DestroyParent: GameObject::Destroy(&root); break;
    }
    // The first of these frames carries out a deferred destroy; the others would step any tween
    // left behind.
    Frames(3);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
    // In the parent case the root is already gone and must not be touched again.
    if (how != How::DestroyParent) GameObject::Destroy(&root);
    engine.RunFrame();
  }
}

}  // namespace
}  // namespace tf
