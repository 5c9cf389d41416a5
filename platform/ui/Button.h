#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/UIEvent.h"

namespace tf {

// A pressable control. A click reaches the listeners only while the button is interactable
// and active and enabled, as a player's press would.
class Button : public Component {
 public:
  UIEvent<> onClick;
  bool interactable = true;

  bool CanClick() const { return interactable && isActiveAndEnabled(); }
  // Returns whether the click was delivered.
  bool Click() {
    if (!CanClick()) return false;
    onClick.Invoke();
    return true;
  }
};

}  // namespace tf
