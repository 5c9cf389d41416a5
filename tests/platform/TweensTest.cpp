/*
 * Runs value animations on a real engine and records each callback as a frame number and a value.
 * An Animator starts its animation from its own Update in a chosen frame, and the callback appends
 * to the fixture's list. The tests then check when the first step comes, where the last one lands,
 * and that no animation stays active after its end or its object's.
 */
#include "platform/Tweens.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tf {
namespace {

struct Step {
  unsigned long long frame;
  float value;
};

// Starts a value animation from its Update in the frame it is told, as game code would.
class Animator : public Component {
 public:
  unsigned long long startFrame = 3;
  Tweens::ValueOptions options;
  std::vector<Step>* steps = nullptr;
  void Update() override {
    // An exact match starts the animation once; a start frame that has already passed would never
    // start it.
    if (Time::frameCount() != startFrame) return;
    // Captures the pointer to the list rather than the component, so a step does not reach back
    // into the Animator.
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
    // Zero or less still gives one step, which delivers the end value.
    float duration;
    size_t stepCount;
  };
  // 0.26 s is 15.6 frames: the 16th step overshoots in time and must still deliver `to`.
  const Case cases[] = {{0.1f, 6}, {0.25f, 15}, {0.26f, 16}, {0.0f, 1}, {-1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    steps.clear();
    const float from = 3.0f, to = 0.7f;
    Animator& animator = Make({.from = from, .to = to, .duration = c.duration, .onUpdate = {}});
    // Animators of earlier cases stay alive, but their start frames have passed, so they add no
    // steps to this case.
    animator.startFrame = Time::frameCount() + 2;
    // Ample for the longest case: started in the second of these frames, its 16 steps end in the
    // 18th.
    Frames(40);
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
    if (c.stepCount == 6) {
      // Six steps cover 0.1 s, so the third is halfway: 3.0 + (0.7 - 3.0) * 0.5 = 1.85.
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
    Frames(4);
    // Started in the first of the four frames, it has stepped in the other three.
    ASSERT_EQ(steps.size(), 3u);
    GameObject& object = animator.gameObject();
    if (immediate) {
      GameObject::DestroyImmediate(&object);
    } else {
      GameObject::Destroy(&object);
    }
    // A plain destroy comes at step 10, after this frame's step 7.
    Frames(5);
    EXPECT_EQ(steps.size(), immediate ? 3u : 4u);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
  }
}

TEST_F(TweensTest, AnAnimationStartedByAStepBeginsInTheNextFrame) {
  GameObject& owner = GameObject::Create("owner");
  engine.RunFrame();
  // A zero duration ends on its first step. The outer animation logs its -1 marker in frame 2; the
  // inner one, started inside that step, waits for frame 3 and logs the default end value, 1.
  Tweens::Value(owner, {.duration = 0.0f, .onUpdate = [&](float) {
                          steps.push_back({Time::frameCount(), -1.0f});
                          Tweens::Value(owner, {.duration = 0.0f, .onUpdate = [&](float v) {
                                                  steps.push_back({Time::frameCount(), v});
                                                }});
                        }});
  Frames(3);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].frame, 2u);
  EXPECT_EQ(steps[1].frame, 3u);
  EXPECT_EQ(steps[1].value, 1.0f);
}

}  // namespace
}  // namespace tf
