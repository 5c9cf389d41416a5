#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Color.h"
#include "platform/ui/UIEvent.h"

namespace tf {

// An on/off switch. Setting the value runs the listeners when, and only when, it changes,
// whoever sets it: the player or code.
class Toggle : public Component {
 public:
  UIEvent<bool> onValueChanged;
  bool interactable = true;
  Color checkColor{0.16f, 0.62f, 0.38f, 1.0f};  // the mark drawn in the box while on

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
  }
  // For the scene builder, which sets the starting state without a change.
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  bool CanClick() const { return interactable && isActiveAndEnabled(); }
  bool Click() {
    if (!CanClick()) return false;
    SetIsOn(!isOn_);
    return true;
  }

 private:
  bool isOn_ = false;
};

}  // namespace tf
