/*
 * Loads a level holding one SetTheme and checks which colours of the drawn theme reach four
 * materials. The tests go through Open, which builds the scene around the fixture's own materials
 * and returns the component with its draw already made. The same four materials serve each load
 * within a test.
 */
#include "core/SetTheme.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/scene/GameObject.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

class SetThemeTest : public ::testing::Test {
 protected:
  // Materials of our own, so the shared ones of other tests are left alone.
  std::shared_ptr<Material> gradient = std::make_shared<Material>("Gradient");
  std::shared_ptr<Material> gem = std::make_shared<Material>("Gem");
  std::shared_ptr<Material> fog = std::make_shared<Material>("Fog");
  std::shared_ptr<Material> player = std::make_shared<Material>("Player");

  SetTheme& Open(std::vector<LevelTheme> themes) {
    SetTheme* theme = nullptr;
    game.Open("Level", [&] {
      // The fields must be filled inside this builder, since the draw is over by the time
      // game.Open returns.
      theme = &GameObject::Create("Theme").AddComponent<SetTheme>();
      theme->m_LevelTheme = themes;
      theme->m_GradientMaterial = gradient;
      theme->m_GemMaterial = gem;
      theme->m_FogMaterial = fog;
      theme->m_PlayerMaterial = player;
    });
    return *theme;
  }

  TempFolder folder;
  // Takes its path from folder, so it is declared after it and destroyed before it.
  TestGame game{folder.path};
};

TEST_F(SetThemeTest, TheDrawnThemeGoesIntoTheFourSharedMaterials) {
  const Color fogColour{0.1f, 0.2f, 0.3f, 1.0f}, outer{0.4f, 0.5f, 0.6f, 1.0f}, cube{0.7f, 0.8f, 0.9f, 1.0f};
  // With a single theme in the list the random draw has one possible result.
  SetTheme& theme = Open({{fogColour, outer, cube}});
  ASSERT_TRUE(theme.m_CurrentTheme.has_value());
  EXPECT_EQ(gradient->GetColor("_ColorA"), fogColour);
  EXPECT_EQ(gradient->GetColor("_ColorB"), outer);
  EXPECT_EQ(fog->GetColor("_Color"), fogColour);
  EXPECT_EQ(player->GetColor("_Color"), cube);
  EXPECT_EQ(gem->GetColor("_Color"), fogColour) << "gems wear the fog colour";
}

TEST_F(SetThemeTest, EveryLoadDrawsAgainFromTheWholeList) {
  std::vector<LevelTheme> themes;
  for (int i = 0; i < 4; ++i) themes.push_back({Color{i / 4.0f, 0, 0, 1}, Color{}, Color{}});
  std::set<float> seen;
  // If draws are even and independent, 40 loads miss one of the four themes about 4 times in
  // 100,000.
  for (int load = 0; load < 40; ++load) seen.insert(Open(themes).m_CurrentTheme->FogColor.r);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SetThemeTest, NoThemesLeavesTheMaterialsAlone) {
  fog->SetColor("_Color", Color{0.5f, 0.5f, 0.5f, 1.0f});
  SetTheme& theme = Open({});
  EXPECT_FALSE(theme.m_CurrentTheme.has_value());
  EXPECT_EQ(fog->GetColor("_Color"), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

}  // namespace
}  // namespace tf
