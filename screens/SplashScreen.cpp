#include "screens/SplashScreen.h"

#include <string>

#include "navigation/SceneNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Tweens.h"
#include "screens/GameSettingEvent.h"

namespace tf {

void SplashScreen::Awake() { GameSettingEvent::SetStartingSetting(); }

void SplashScreen::Start() { StartCoroutine(LoadMenu()); }

void SplashScreen::Update() { ShowProgress(); }

void SplashScreen::ShowProgress() {
  if (Text* label = m_LoadingText.get())
    label->text = "Loading... " + std::to_string(static_cast<long long>(progrss)) + "%";
}

Routine SplashScreen::LoadMenu() {
  scene = SceneManager::LoadSceneAsync(SceneNames::kMenu);
  scene->SetAllowSceneActivation(false);
  while (!scene->isDone()) {
    if (scene->progress() >= 0.9f) {
      Ref<SplashScreen> self(this);
      Tweens::Value(gameObject(), {.from = 50.0f, .to = 100.0f, .duration = time, .onUpdate = [self](float value) {
                                     if (SplashScreen* splash = self.get()) splash->OnProgress(value);
                                   }});
      co_return;
    }
    co_await NextFrame{};
  }
}

// The label follows at once: the value comes after this frame's Update, and the 100 would
// otherwise never be drawn, since the menu replaces the splash at the next frame.
void SplashScreen::OnProgress(float value) {
  progrss = value;
  ShowProgress();
  if (value >= 100.0f) scene->SetAllowSceneActivation(true);
}

}  // namespace tf
