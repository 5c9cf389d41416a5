#include "scenes/SplashScene.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameConfig.h"
#include "scenes/SoundSetup.h"
#include "screens/SplashScreen.h"

namespace tf {
namespace {

Text& Line(const char* name, GameObject& canvas, float heightFraction, int fontSize, Color color) {
  GameObject& object = GameObject::Create(name, &canvas);
  object.AddComponent<RectTransform>().Set(
      {.anchorMin = {0.5f, heightFraction}, .anchorMax = {0.5f, heightFraction}, .sizeDelta = {1000.0f, 220.0f}});
  Text& text = object.AddComponent<Text>();
  text.fontSize = fontSize;
  text.color = color;
  return text;
}

}  // namespace

void BuildSplashScene(const GameConfig& config) {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<Image>().color = {0.11f, 0.14f, 0.24f, 1.0f};
  Text& title = Line("Title", canvas, 0.42f, 170, {1.0f, 1.0f, 1.0f, 1.0f});
  title.text = "Tilefall";
  title.bold = true;
  Text& loading = Line("m_LoadingText", canvas, 0.6f, 56, {0.82f, 0.86f, 1.0f, 1.0f});

  GameObject& splash = GameObject::Create("SplashScreen");
  SplashScreen& screen = splash.AddComponent<SplashScreen>();
  screen.time = config.screens.splashTime;
  screen.m_LoadingText = &loading;

  // The splash is the first scene, so its manager is the one that survives, ready before any
  // sound is asked for.
  BuildSoundManager(config);
}

}  // namespace tf
