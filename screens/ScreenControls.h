#pragma once
// What every screen does with its panels and controls: show or hide a panel, wire a control
// to exactly one handler (its earlier listeners removed first), play the click.
#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "sound/SoundEvents.h"

namespace tf::screen {

inline void Show(const Ref<GameObject>& panel, bool shown) {
  if (GameObject* object = panel.get()) object->SetActive(shown);
}

inline void Clear(const Ref<Button>& button) {
  if (Button* control = button.get()) control->onClick.RemoveAllListeners();
}

template <class T>
void Wire(const Ref<Button>& button, T* screen, void (T::*handler)()) {
  Button* control = button.get();
  if (control == nullptr) return;
  control->onClick.RemoveAllListeners();
  control->onClick.AddListener(screen, handler);
}

template <class T>
void Wire(const Ref<Toggle>& toggle, T* screen, void (T::*handler)(bool)) {
  Toggle* control = toggle.get();
  if (control == nullptr) return;
  control->onValueChanged.RemoveAllListeners();
  control->onValueChanged.AddListener(screen, handler);
}

inline void Click() { SoundEvents::PlaySingleShotSounds("Click"); }

}  // namespace tf::screen
