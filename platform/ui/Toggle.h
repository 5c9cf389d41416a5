#pragma once
#include "platform/base/Color.h"
#include "platform/ui/Control.h"
#include "platform/ui/UIEvent.h"

namespace tf {

// An on/off switch. Setting the value runs the listeners when, and only when, it changes,
// whoever sets it: the player or code. Drawn as a box at the left end of its rect, with the
// check inside while on; its label is a child placed beside the box.
class Toggle : public Control {
 public:
  UIEvent<bool> onValueChanged;
  Color checkColor{0.16f, 0.62f, 0.38f, 1.0f};  // the mark drawn in the box while on

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
  }
  // For the scene builder, which sets the starting state without a change.
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  // Flips it, as a player's press would; returns whether it could.
  bool Click() { return Press(); }

  bool IsPressable() const override { return true; }
  void PaintContent(const Paint& paint, std::vector<UiDrawCommand>& out) const override;
  void Describe(UiDescription& description) const override;

 protected:
  void OnPress() override { SetIsOn(!isOn_); }

 private:
  bool isOn_ = false;
};

}  // namespace tf
