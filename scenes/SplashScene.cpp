#include "scenes/SplashScene.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "scenes/AdAdapter.h"
#include "scenes/GameConfig.h"
#include "scenes/SoundSetup.h"
#include "scenes/TitleView.h"
#include "scenes/ui/Palette.h"
#include "screens/SplashScreen.h"

namespace tf {

void BuildSplashScene(const GameConfig& config) {
  // The title in tiles over the night backdrop, as the menu shows it, and the progress under it.
  TitleView::BuildCamera();
  TitleView::BuildLogo({0.5f, 0.42f}, 0.86f);
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  const UiKit kit(Palette::Style());
  Text& loading = kit.MakeLabel(
      canvas, "m_LoadingText", {.place = Anchor::At({0.5f, 0.66f}, {1000, 220}), .fontSize = 56, .color = Palette::kQuiet});

  GameObject& splash = GameObject::Create("SplashScreen");
  SplashScreen& screen = splash.AddComponent<SplashScreen>();
  screen.time = config.screens.splashTime;
  screen.m_LoadingText = &loading;

  // The splash is the first scene, so its sound manager and advertising adapter are the ones
  // that survive, ready before any sound is asked for and before the first game starts.
  BuildSoundManager(config);
  if (!GameObject::Find("ShMaha")) BuildAdAdapter();
}

}  // namespace tf
