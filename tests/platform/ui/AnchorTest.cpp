// The placements panels are laid out with, resolved inside a parent rect.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/UiLayout.h"

namespace tf {
namespace {

TEST(AnchorTest, PinCentreFillAndAnchorPlusOffsetLandWhereTheySay) {
  // The origin is not zero and the sides differ, so a forgotten parent offset or swapped axes
  // would change the results.
  const UiRect parent{100, 200, 1000, 2000};
  struct Case {
    const char* label;
    RectTransform::Placement placement;
    UiRect expected;
  };
  // Pin puts the rect's own matching corner or edge on the anchor, then adds the offset. For the
  // top-right case x is 1100 - 200 - 40 = 860. At places the rect's centre instead: x is 100 + 500
  // - 330 - 150 = 120. Uneven insets take 130 from the left and 20 from the right, leaving a width
  // of 850.
  const Case cases[] = {
      {"top-left corner, moved in", Anchor::Pin(Anchor::kTopLeft, {200, 100}, {40, 48}), {140, 248, 200, 100}},
      {"top-right corner keeps its distance from the right", Anchor::Pin(Anchor::kTopRight, {200, 100}, {-40, 48}),
       {860, 248, 200, 100}},
      {"bottom edge, centred", Anchor::Pin(Anchor::kBottom, {500, 130}, {0, -200}), {350, 1870, 500, 130}},
      {"bottom-right corner", Anchor::Pin(Anchor::kBottomRight, {200, 100}), {900, 2100, 200, 100}},
      {"centre at an anchor, offset", Anchor::At({0.5f, 0.25f}, {300, 120}, {-330, 0}), {120, 640, 300, 120}},
      {"centred", Anchor::Centre({880, 690}, {0, -80}), {160, 775, 880, 690}},
      {"filled", Anchor::Fill(), {100, 200, 1000, 2000}},
      {"filled with an inset", Anchor::Fill(32), {132, 232, 936, 1936}},
      {"filled with uneven insets", Anchor::Fill({130, 0}, {20, 10}), {230, 200, 850, 1990}},
  };
  Engine engine;
  // One rect serves all the cases, so Set has to replace the whole previous placement, including
  // the stretch left by a Fill.
  RectTransform& rect = GameObject::Create("o").AddComponent<RectTransform>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    rect.Set(c.placement);
    const UiRect got = UiLayout::Resolve(&rect, parent);
    EXPECT_FLOAT_EQ(got.x, c.expected.x);
    EXPECT_FLOAT_EQ(got.y, c.expected.y);
    EXPECT_FLOAT_EQ(got.width, c.expected.width);
    EXPECT_FLOAT_EQ(got.height, c.expected.height);
  }
}

}  // namespace
}  // namespace tf
