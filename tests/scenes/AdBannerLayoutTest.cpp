// The in-game screen as the player sees it with the ad banner up: nothing it draws lies under
// the strip, which its bottom row keeps clear of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/ads/Ads.h"
#include "platform/services/stand-ins/StandInAds.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "scenes/ui/Palette.h"
#include "tests/support/GameSceneFixture.h"

namespace tf::testing {
namespace {

// Plain containers are left out: their rects may cross the strip without anything being seen
// there.
bool Draws(const GameObject& object) {
  return object.GetComponent<Image>() || object.GetComponent<Text>() || object.GetComponent<Control>();
}
// Climbs to the topmost parent. Callers compare the results by address to tell whether two objects
// share a tree.
const GameObject& Root(const GameObject& object) {
  const GameObject* root = &object;
  while (root->parent()) root = root->parent();
  return *root;
}
// The comparisons are strict, so rects that only touch do not overlap: one ending at y = 100 is
// clear of one starting at 100.
bool Overlap(const UiRect& a, const UiRect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST_F(GameSceneTest, NothingOfTheInGameScreenLiesUnderTheBanner) {
  OpenLevel({"000", "010", "000"});
  StandInAds::ShowOverlays(Palette::Style());
  Ads::Init("1a2b3c4d5", {"rewardedvideo", "interstitial", "banner"}, true);
  Ads::InitBanner();
  Frames(1);
  const std::vector<UiElement> elements = UiLayout::Collect(game.engine.world());
  const GameObject* banner = GameObject::Find("AdBanner");
  ASSERT_NE(banner, nullptr);
  UiRect strip;
  for (const UiElement& element : elements)
    if (element.object == banner) strip = element.rect;
  std::vector<std::string> under;
  int checked = 0;
  for (const UiElement& element : elements) {
    // The banner's own tree is skipped, since it would overlap itself.
    if (&Root(*element.object) == &Root(*banner) || !Draws(*element.object)) continue;
    ++checked;
    // Names are gathered instead of failing at once, so that a failure lists all the offenders
    // together.
    if (Overlap(element.rect, strip)) under.push_back(element.object->name);
  }
  // Without this check and the next, an empty screen would pass, having nothing under the strip.
  EXPECT_GT(checked, 5) << "the in-game screen was not drawn";
  EXPECT_NE(GameObject::Find("m_SkipButton"), nullptr) << "the bottom row is up";
  EXPECT_TRUE(under.empty()) << ::testing::PrintToString(under);
}

}  // namespace
}  // namespace tf::testing
