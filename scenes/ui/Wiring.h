#pragma once
// How the panels' controls are wired: to one operation of a component, or to showing and
// hiding a panel. Each listener holds a reference, so a control outliving its panel does nothing.
#include <string>

#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace tf::wiring {

template <class T>
void Calls(Button& button, T& owner, void (T::*operation)()) {
  button.onClick.AddListener(&owner, operation);
}

template <class T>
void Calls(Button& button, T& owner, void (T::*operation)(int), int argument) {
  Ref<T> target(&owner);
  button.onClick.AddListener([target, operation, argument] {
    if (T* component = target.get()) (component->*operation)(argument);
  });
}

inline void Shows(Button& button, GameObject& panel, bool shown) {
  Ref<GameObject> target(&panel);
  button.onClick.AddListener([target, shown] {
    if (GameObject* object = target.get()) object->SetActive(shown);
  });
}

// A control that closes the panel it sits on; the Back key presses it too.
inline void Closes(Button& button, GameObject& panel) {
  Shows(button, panel, false);
  button.closesPanel = true;
}
inline void Opens(Button& button, GameObject& panel) { Shows(button, panel, true); }

// The name of an array field's entry: "Blaika[2]".
inline std::string Entry(const char* field, int index) { return std::string(field) + "[" + std::to_string(index) + "]"; }

}  // namespace tf::wiring
