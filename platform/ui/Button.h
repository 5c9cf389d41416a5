#pragma once
#include "platform/ui/Control.h"
#include "platform/ui/UIEvent.h"

namespace tf {

// A pressable control. A click reaches the listeners only while the button is usable
// (interactable, active and enabled), as a player's press would.
class Button : public Control {
 public:
  UIEvent<> onClick;

  bool CanClick() const { return IsUsable(); }
  // Returns whether the click was delivered.
  bool Click() { return Press(); }

  bool IsPressable() const override { return true; }
  Color PlainFace() const override { return {0.96f, 0.96f, 0.98f, 1.0f}; }

 protected:
  void OnPress() override { onClick.Invoke(); }
};

}  // namespace tf
