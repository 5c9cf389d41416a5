#include "scenes/SplashScene.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "scenes/GameConfig.h"
#include "scenes/SoundSetup.h"
#include "screens/SplashScreen.h"

namespace tf {

void BuildSplashScene(const GameConfig& config) {
  GameObject& canvas = GameObject::Create("Canvas");
  GameObject& title = GameObject::Create("Title", &canvas);
  title.AddComponent<Text>().text = "Tilefall";
  GameObject& label = GameObject::Create("m_LoadingText", &canvas);
  Text& loading = label.AddComponent<Text>();

  GameObject& splash = GameObject::Create("SplashScreen");
  SplashScreen& screen = splash.AddComponent<SplashScreen>();
  screen.time = config.splashTime;
  screen.m_LoadingText = &loading;

  // The splash is the first scene, so its manager is the one that survives, ready before any
  // sound is asked for.
  BuildSoundManager(config);
}

}  // namespace tf
