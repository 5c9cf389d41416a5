#pragma once
#include <memory>

#include "platform/base/Ref.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace tf {

// The first scene: applies the starting settings, loads "Menu" in the background and lets it
// in once a progress count from 50 to 100 over `time` seconds has run.
class SplashScreen : public Component {
 public:
  float time = 1.0f;  // seconds of the closing count; a setting of the build
  std::shared_ptr<AsyncOperation> scene;
  Ref<Text> m_LoadingText;
  float progrss = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Routine LoadMenu();
  void OnProgress(float value);
  void ShowProgress();
};

}  // namespace tf
