#include "scenes/SplashScene.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "scenes/GameConfig.h"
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
}

}  // namespace tf
