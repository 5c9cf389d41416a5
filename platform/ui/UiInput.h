#pragma once
#include <string_view>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace tf {

class Control;
class GameObject;
class World;

// The UI's pointer and keyboard, as the front-ends feed them. Points are in reference pixels
// (UiViewport::ToReference turns a screen pixel into one). Calls act at once: a click runs its
// listeners before the call returns, so a front-end makes them between frames, as it polls.
//
// The controls are the Controls (buttons, toggles, input fields) of the active canvases
// (UiLayout); only those usable right now (active, enabled, interactable) take part, so a
// pointer passes through an inactive or non-interactable control to whatever lies beneath.
// The input holds its controls through Refs: a control destroyed mid-press is just dropped.
class UiInput {
 public:
  explicit UiInput(World& world) : world_(world) {}

  // Down presses the topmost control under the point and gives it the focus (a press on
  // nothing clears it). Up presses it for real (Control::Press) when the release lands on
  // that same control; a release elsewhere cancels the press.
  void PointerDown(Vector2 point);
  void PointerMove(Vector2 point);
  void PointerUp(Vector2 point);

  // Tab (+1) and Shift-Tab (-1) move the focus over the usable controls in drawing order,
  // wrapping around; from no focus, +1 goes to the first and -1 to the last.
  void MoveFocus(int step);
  // Enter or Space: presses the focused control.
  void Activate();
  // Text typed into the focused control that takes text (control characters are dropped);
  // Backspace removes its last character. Both do nothing unless such a control has the focus.
  void Type(std::string_view utf8);
  void Backspace();
  // The Back key (Escape): presses the control that closes the topmost open panel the player
  // can reach (Control::closesPanel); whether there was one. Under a modal panel only its own
  // controls count, so an ad without such a control keeps Back from the panels beneath it.
  bool PressClose();
  // The window lost the focus: a press in progress is cancelled, as no release will come.
  void FocusLost();

  // Whether keys are text now (a usable control that takes text has the focus).
  bool typing() const;
  // Whether a modal panel (an ad, a sheet) is up: the game beneath gets no keys.
  bool modalShown() const;
  // The focused control, or null; null too once it cannot be used.
  Control* focused() const;
  // The pressed control while the pointer stays on it, else null (it draws pressed).
  Control* pressed() const;
  // The focus was moved by keyboard, so it is drawn (a pointer press hides it again).
  bool focusVisible() const { return focusVisible_; }
  // Whether the pointer and the keys may reach `control` now: no modal panel above it.
  bool Reaches(const Control& control) const;

  // The topmost usable control at `point`, or null.
  static Control* HitTest(const World& world, Vector2 point);
  // The control of an object that input can use right now, or null.
  static Control* UsableControl(const GameObject& object);

 private:
  World& world_;
  Ref<Control> pressed_;
  bool pressedInside_ = false;
  Ref<Control> focused_;
  bool focusVisible_ = false;
};

}  // namespace tf
