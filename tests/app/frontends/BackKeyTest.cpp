// The Back key (Escape) on the real screens, through the terminal's hooks: each panel that can
// be closed closes by its own control, the game goes back to the menu, and only from the menu
// with nothing open does the terminal leave.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/frontends/ViewHooks.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/stand-ins/StandInAds.h"
#include "rewards/PlayerManager.h"
#include "scenes/ui/Palette.h"
#include "screens/Menu.h"
#include "tests/app/frontends/TerminalScreens.h"

namespace tf::testing {
namespace {

class BackKeyTest : public TerminalScreensTest {
 protected:
  TerminalFrontend::Hooks hooks = TerminalHooksFor(view);
};

TEST_F(BackKeyTest, TheMenusPanelsCloseAndTheMainPanelComesBack) {
  OpenScene(SceneNames::kMenu);
  Menu& menu = *GameObject::Find("Canvas")->GetComponent<Menu>();
  EXPECT_FALSE(hooks.back()) << "nothing open: the terminal leaves";

  ASSERT_TRUE(menu.m_SettingButton->Click());
  EXPECT_TRUE(hooks.back());
  EXPECT_FALSE(Shows(menu.m_SettingPannel));
  EXPECT_TRUE(Shows(menu.m_MainMenupannel)) << "as the settings' own Back does it";

  ASSERT_TRUE(menu.m_SettingButton->Click());
  ASSERT_TRUE(menu.m_GDPRButton->Click());
  EXPECT_TRUE(hooks.back());
  EXPECT_FALSE(Shows(menu.m_ChangeConcent));
  EXPECT_TRUE(Shows(menu.m_SettingPannel)) << "the ads question goes back to the settings";
}

TEST_F(BackKeyTest, EachCoinPanelClosesAndAnAdKeepsTheGameOn) {
  store().SetInt("ShPr2", 1);
  OpenWithProgrammeOn();
  PlayerManager& programme = Programme();
  const std::vector<std::pair<const char*, Ref<GameObject>>> panels = {
      {"first-run card", programme.rolo},     {"promo card", programme.ShProm}, {"video card", programme.Shploi1},
      {"bonus card", programme.jek},          {"withdrawal", programme.shapk},  {"social task", programme.Tis2},
      {"update prompt", programme.IpThe}};
  for (const auto& [name, panel] : panels) {
    SCOPED_TRACE(name);
    panel->SetActive(true);
    EXPECT_TRUE(hooks.back());
    EXPECT_FALSE(Shows(panel));
  }

  programme.Tis2->SetActive(true);
  programme.Tis3->SetActive(true);
  EXPECT_TRUE(hooks.back());
  EXPECT_FALSE(Shows(programme.Tis3)) << "the first visit's card over the task closes first";
  EXPECT_TRUE(Shows(programme.Tis2));
  EXPECT_TRUE(hooks.back());
  EXPECT_FALSE(Shows(programme.Tis2));

  StandInAds::ShowOverlays(Palette::Style());
  game.engine.services().ads->ShowRewardedVideo("");
  ASSERT_TRUE(view.input().modalShown());
  EXPECT_TRUE(hooks.back()) << "an ad without a close control keeps the game on";
  EXPECT_TRUE(view.input().modalShown()) << "and stays up";
}

// With nothing open, the game goes back to the menu as the window's Escape does; only from the
// menu does the terminal leave.
TEST_F(BackKeyTest, WithNothingOpenTheGameGoesBackToTheMenuAndTheMenuLeaves) {
  OpenGame();
  ASSERT_EQ(SceneManager::GetActiveSceneName(), SceneNames::kGame);
  EXPECT_TRUE(hooks.back());
  Frames(2);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), SceneNames::kMenu);
  EXPECT_FALSE(hooks.back());
}

}  // namespace
}  // namespace tf::testing
