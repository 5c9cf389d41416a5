// Placement of UI objects: anchors, offsets and pivot under a parent, the canvas fitted to the
// real screen, and the drawing order of the active hierarchy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiViewport.h"

namespace tf {
namespace {

// Compares field by field with the tolerance of EXPECT_FLOAT_EQ, which an exact comparison of two
// rects would not allow. The label names the table row, since all rows fail at the same lines.
void ExpectRect(const UiRect& actual, const UiRect& expected, const std::string& label) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << label;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << label;
  EXPECT_FLOAT_EQ(actual.width, expected.width) << label;
  EXPECT_FLOAT_EQ(actual.height, expected.height) << label;
}

TEST(UiLayoutTest, AnchorsOffsetsAndPivotPlaceARectInsideItsParent) {
  // Neither at the origin nor square, so a resolver that forgot the parent's position or mixed up
  // the axes would give wrong numbers.
  const UiRect parent{100.0f, 200.0f, 400.0f, 800.0f};
  struct Case {
    const char* label;
    RectTransform::Placement placement;
    UiRect expected;
  };
  // Size is the anchored span plus sizeDelta, and the pivot is the point of the rect that is put
  // at the anchor plus anchoredPosition. Bottom-right: the corner (500, 1000) moved by (-10, -20)
  // is (490, 980), and less the size of 50 by 60 it gives (440, 920). Stretched across the top:
  // the width is 400 - 40 = 360, centred on x 300, so x is 120.
  const Case cases[] = {
      {"centred point anchor", {.sizeDelta = {100, 50}}, {250, 575, 100, 50}},
      {"top-left corner, pivot at its own top-left",
       {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = {10, 20}, .sizeDelta = {50, 60}},
       {110, 220, 50, 60}},
      {"bottom-right corner, pivot at its own bottom-right",
       {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .anchoredPosition = {-10, -20}, .sizeDelta = {50, 60}},
       {440, 920, 50, 60}},
      {"pivot moves the rect around the same anchor point",
       {.pivot = {0, 1}, .sizeDelta = {100, 50}}, {300, 550, 100, 50}},
      {"stretched across the top, shrunk by 20 a side",
       {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .anchoredPosition = {0, 30}, .sizeDelta = {-40, 100}},
       {120, 230, 360, 100}},
      {"stretched both ways, grown by 10 a side",
       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {20, 20}}, {90, 190, 420, 820}},
      {"anchors apart inside the parent",
       {.anchorMin = {0.25f, 0.5f}, .anchorMax = {0.75f, 1}, .sizeDelta = {0, 0}}, {200, 600, 200, 400}},
  };
  Engine engine;
  RectTransform& placement = GameObject::Create("o").AddComponent<RectTransform>();
  for (const Case& c : cases) {
    // One component is reused for all rows, so Set must replace the whole placement. The row that
    // names only pivot and size expects centred anchors, although the row before it had them in
    // the corner.
    placement.Set(c.placement);
    ExpectRect(UiLayout::Resolve(&placement, parent), c.expected, c.label);
  }
  ExpectRect(UiLayout::Resolve(nullptr, parent), parent, "no RectTransform fills the parent");

  placement.Set({.pivot = {0.2f, 0.7f}});
  // Offsets are measured from the anchors, here the parent's centre (300, 600). The corners become
  // (270, 560) and (350, 660), a rect of 80 by 100 whatever the pivot is.
  placement.SetOffsets({-30, -40}, {50, 60});
  EXPECT_FLOAT_EQ(placement.offsetMin().x, -30);
  EXPECT_FLOAT_EQ(placement.offsetMin().y, -40);
  EXPECT_FLOAT_EQ(placement.offsetMax().x, 50);
  EXPECT_FLOAT_EQ(placement.offsetMax().y, 60);
  ExpectRect(UiLayout::Resolve(&placement, parent), {270, 560, 80, 100}, "offsets keep the pivot");
  // Also has to replace the point anchors left from above, since the result is the whole parent
  // less 10 on each side: 400 - 20 = 380 and 800 - 20 = 780.
  placement.Fill(10);
  ExpectRect(UiLayout::Resolve(&placement, parent), {110, 210, 380, 780}, "Fill with an inset");
}

TEST(UiLayoutTest, TheReferenceScreenIsFittedWithBarsOnTheLongSide) {
  struct Case {
    float width, height, scale, offsetX, offsetY;
  };
  // The scale is the smaller of width / 1080 and height / 1920, and each bar takes half of what is
  // left. For 1080 by 1080 the scale is 1080 / 1920 = 0.5625, the picture is 607.5 wide, and each
  // side bar is (1080 - 607.5) / 2 = 236.25.
  const Case cases[] = {
      {1080, 1920, 1.0f, 0, 0},      {540, 960, 0.5f, 0, 0},          {1080, 1080, 0.5625f, 236.25f, 0},
      {1920, 1080, 0.5625f, 656.25f, 0}, {1080, 2400, 1.0f, 0, 240}, {720, 1600, 2.0f / 3.0f, 0, 160},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(int(c.width)) + "x" + std::to_string(int(c.height));
    const UiViewport viewport = UiViewport::Fit(c.width, c.height);
    EXPECT_FLOAT_EQ(viewport.scale, c.scale) << label;
    EXPECT_FLOAT_EQ(viewport.offsetX, c.offsetX) << label;
    EXPECT_FLOAT_EQ(viewport.offsetY, c.offsetY) << label;
    // The middle of the screen is the middle of the reference screen, whatever the bars.
    const Vector2 middle = viewport.ToReference(c.width / 2, c.height / 2);
    EXPECT_NEAR(middle.x, 540, 1e-3) << label;
    EXPECT_NEAR(middle.y, 960, 1e-3) << label;
    // The opposite direction, from reference to screen. The far edges must end one bar short of
    // the screen's size, which shows that the bars on both sides are equal.
    const UiRect whole = viewport.ToScreen({0, 0, 1080, 1920});
    EXPECT_NEAR(whole.right(), c.width - c.offsetX, 1e-3) << label;
    EXPECT_NEAR(whole.bottom(), c.height - c.offsetY, 1e-3) << label;
  }
  // The point is not clamped to the screen edge: (10 - 236.25) / 0.5625 is about -402. A press in
  // a bar therefore cannot hit a control at the edge.
  const Vector2 inBar = UiViewport::Fit(1080, 1080).ToReference(10, 540);
  EXPECT_LT(inBar.x, 0) << "a point in the left bar lies off the reference screen";
}

TEST(UiLayoutTest, CollectWalksActiveCanvasesBySortingOrderThenDepthFirst) {
  Engine engine;
  // Created before `main` but given the higher sorting order, so it must come out after it.
  GameObject& top = GameObject::Create("top");
  top.AddComponent<Canvas>().sortingOrder = 5;
  GameObject::Create("topChild", &top);
  GameObject& main = GameObject::Create("main");
  main.AddComponent<Canvas>();
  GameObject& panel = GameObject::Create("panel", &main);
  panel.AddComponent<RectTransform>().Set({.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0, 0}, .sizeDelta = {0, 200}});
  GameObject::Create("inPanel", &panel);  // no RectTransform: fills the panel
  GameObject& hidden = GameObject::Create("hidden", &main);
  GameObject::Create("underHidden", &hidden);
  hidden.SetActive(false);
  GameObject::Create("last", &main);
  // It has a RectTransform but no canvas above it, and that alone does not make it part of the UI.
  GameObject::Create("notUi").AddComponent<RectTransform>();
  GameObject& off = GameObject::Create("offCanvas");
  // The object stays active and only its Canvas is disabled. That is enough to leave out the
  // canvas and everything under it.
  off.AddComponent<Canvas>().SetEnabled(false);
  GameObject::Create("underOff", &off);
  GameObject& doomed = GameObject::Create("doomed", &main);
  GameObject::DestroyImmediate(&doomed);

  const std::vector<UiElement> elements = UiLayout::Collect(engine.world());
  std::vector<std::string> names;
  for (const UiElement& e : elements) names.push_back(e.object->name);
  // Each canvas is followed by its whole subtree before the next one starts, and a child comes
  // before its parent's next sibling: "inPanel" stands before "last".
  EXPECT_EQ(names, (std::vector<std::string>{"main", "panel", "inPanel", "last", "top", "topChild"}));
  ExpectRect(elements[0].rect, {0, 0, 1080, 1920}, "canvas");
  // The panel spans the full width by its anchors and is 200 high by its sizeDelta. The child
  // takes over that rect, not the canvas's.
  ExpectRect(elements[2].rect, {0, 0, 1080, 200}, "child without a RectTransform");
  // `parent` is an index into this same list: 1 is "panel". A canvas has -1, even when it stands
  // in the middle of the list as "top" does at 4.
  EXPECT_EQ(elements[2].parent, 1);
  EXPECT_EQ(elements[4].parent, -1);
}

}  // namespace
}  // namespace tf
