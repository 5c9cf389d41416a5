#pragma once
#include <vector>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Describable.h"
#include "platform/ui/UiDrawCommand.h"
#include "platform/ui/UiRect.h"

namespace tf {

class TextEntry;

// Base of what a player uses: buttons, toggles, input fields. The UI input, the draw list and
// the headless runner reach every control through this, so a new kind of control is one file.
// An object carries at most one control.
class Control : public Component, public Describable {
 public:
  bool interactable = true;
  // Whether Tab stops on it. A hidden tap target (no face, nothing to read) takes presses but
  // never the keyboard's focus, which would draw a focus mark over what lies beneath.
  bool tabStop = true;
  // It closes the panel it sits on (a card's Close, a sheet's Back), so the Back key
  // (Escape) may press it: see UiInput::PressClose.
  bool closesPanel = false;

  // Usable right now: interactable, enabled and on an active object. Only a usable control
  // takes a hit, the focus, a press or typing.
  bool IsUsable() const { return interactable && isActiveAndEnabled(); }

  // What a pointer released on it, Enter or Space while it holds the focus, or a scenario's
  // click does: a button clicks, a toggle flips. Returns whether it was delivered; never
  // while the control cannot be used or has nothing to press.
  bool Press() {
    if (!IsUsable() || !IsPressable()) return false;
    OnPress();
    return true;
  }
  virtual bool IsPressable() const { return false; }

  // Non-null for a control that takes typed text.
  virtual TextEntry* textEntry() { return nullptr; }
  const TextEntry* textEntry() const { return const_cast<Control*>(this)->textEntry(); }

  // The face drawn when the object has no Image; transparent draws none.
  virtual Color PlainFace() const { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Where and how the control is drawn, for PaintContent.
  struct Paint {
    UiRect rect;
    bool hasFocus = false;  // the control holds the keyboard focus
    bool inFocus = false;   // it or a parent holds it: its commands belong to the focused control
  };
  // Appends what the control draws over its face (a toggle's box and check, a field's text and
  // caret); its own Text, if any, is drawn after this.
  virtual void PaintContent(const Paint& paint, std::vector<UiDrawCommand>& out) const {
    (void)paint;
    (void)out;
  }

  void Describe(UiDescription& description) const override { (void)description; }

 protected:
  virtual void OnPress() {}
};

}  // namespace tf
