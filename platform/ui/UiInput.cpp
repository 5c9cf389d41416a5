/*
 * Turns pointer and key events into presses, focus changes and text edits on the controls of the
 * current layout. No layout is kept between calls: hit testing, tabbing, Activate and PressClose
 * collect the elements anew, cut down to the topmost modal panel's subtree while one is shown.
 * What lasts is the pressed and the focused control, with a flag for each. PointerDown starts a
 * press, PointerMove tracks whether it is still over its control, and PointerUp or FocusLost ends
 * it.
 */
#include "platform/ui/UiInput.h"

#include <string>
#include <vector>

#include "platform/base/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Control.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/UiLayout.h"

namespace tf {
namespace {

Control* Usable(Control* control) { return control && control->IsUsable() ? control : nullptr; }

TextEntry* FocusedEntry(const Ref<Control>& focused) {
  Control* control = Usable(focused.get());
  return control ? control->textEntry() : nullptr;
}

}  // namespace

Control* UiInput::UsableControl(const GameObject& object) { return Usable(object.GetComponent<Control>()); }

namespace {

// The elements input may reach: all of them, or only what lies under the topmost modal panel.
std::vector<UiElement> Reachable(const World& world) {
  std::vector<UiElement> elements = UiLayout::Collect(world);
  int modal = -1;
  // Later elements are drawn on top, so searching backwards finds the topmost enabled Modal.
  for (int i = static_cast<int>(elements.size()) - 1; i >= 0 && modal < 0; --i) {
    const Modal* mark = elements[static_cast<size_t>(i)].object->GetComponent<Modal>();
    if (mark && mark->enabled()) modal = i;
  }
  if (modal < 0) return elements;
  std::vector<bool> under(elements.size(), false);
  std::vector<UiElement> reachable;
  // A parent is listed before its children, so one forward pass settles the subtree. With the
  // modal at 2, element 3 with parent 2 is kept and element 4 with parent 0 is dropped, though
  // drawn later. The copies' parent indices still refer to the full list.
  for (size_t i = static_cast<size_t>(modal); i < elements.size(); ++i) {
    const int parent = elements[i].parent;
    under[i] = static_cast<int>(i) == modal || (parent >= 0 && under[static_cast<size_t>(parent)]);
    if (under[i]) reachable.push_back(elements[i]);
  }
  return reachable;
}

bool CanReach(const World& world, const Control& control) {
  for (const UiElement& element : Reachable(world))
    if (element.object == &control.gameObject()) return true;
  return false;
}

}  // namespace

Control* UiInput::HitTest(const World& world, Vector2 point) {
  const std::vector<UiElement> elements = Reachable(world);
  // An element without a usable control does not stop the search, so a point on a button's label
  // falls through to the button.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!it->rect.Contains(point.x, point.y)) continue;
    if (Control* control = UsableControl(*it->object)) return control;
  }
  return nullptr;
}

void UiInput::PointerDown(Vector2 point) {
  Control* hit = HitTest(world_, point);
  pressed_ = hit;
  pressedInside_ = hit != nullptr;
  focused_ = hit;
  focusVisible_ = false;
}

void UiInput::PointerMove(Vector2 point) {
  if (pressed_) pressedInside_ = HitTest(world_, point) == pressed_.get();
}

void UiInput::PointerUp(Vector2 point) {
  Control* control = pressed_.get();
  // Cleared before Press, whose listeners run at once and would otherwise find a press still in
  // progress.
  pressed_ = nullptr;
  pressedInside_ = false;
  // Hit testing again also asks whether the control can still be used.
  if (control && HitTest(world_, point) == control) control->Press();
}

void UiInput::MoveFocus(int step) {
  std::vector<Control*> controls;
  for (const UiElement& element : Reachable(world_))
    if (Control* control = UsableControl(*element.object); control && control->tabStop) controls.push_back(control);
  focusVisible_ = true;
  if (controls.empty() || step == 0) return;
  const int count = static_cast<int>(controls.size());
  int index = -1;
  for (int i = 0; i < count; ++i)
    if (controls[static_cast<size_t>(i)] == focused_.get()) index = i;
  // Adding count brings a negative remainder back into range: of 3 controls, -1 from index 0 gives
  // (-1 % 3 + 3) % 3 = 2. A focused control that is no longer usable or reachable is not in the
  // list, so the move starts from an end.
  const int next = index < 0 ? (step > 0 ? 0 : count - 1) : ((index + step) % count + count) % count;
  focused_ = controls[static_cast<size_t>(next)];
}

void UiInput::Activate() {
  Control* control = focused();
  if (control && CanReach(world_, *control)) control->Press();
}

void UiInput::Type(std::string_view utf8) {
  TextEntry* entry = FocusedEntry(focused_);
  if (!entry) return;
  // Bytes of multi-byte UTF-8 characters are 0x80 and up; without the unsigned cast they could be
  // negative and be dropped as control characters.
  std::string typed;
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;
  if (!typed.empty()) entry->SetText(entry->text() + typed);
}

void UiInput::Backspace() {
  TextEntry* entry = FocusedEntry(focused_);
  if (!entry || entry->text().empty()) return;
  std::string text = entry->text();
  Utf8::PopBack(text);
  entry->SetText(std::move(text));
}

bool UiInput::PressClose() {
  const std::vector<UiElement> elements = Reachable(world_);
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    Control* control = UsableControl(*it->object);
    if (control && control->closesPanel) return control->Press();
  }
  return false;
}

bool UiInput::Reaches(const Control& control) const { return CanReach(world_, control); }

// The keyboard focus is kept, so typing can go on once the window is back.
void UiInput::FocusLost() {
  pressed_ = nullptr;
  pressedInside_ = false;
}

bool UiInput::modalShown() const {
  for (const UiElement& element : UiLayout::Collect(world_)) {
    const Modal* mark = element.object->GetComponent<Modal>();
    if (mark && mark->enabled()) return true;
  }
  return false;
}

bool UiInput::typing() const { return FocusedEntry(focused_) != nullptr; }

Control* UiInput::focused() const { return Usable(focused_.get()); }

Control* UiInput::pressed() const { return pressedInside_ ? Usable(pressed_.get()) : nullptr; }

}  // namespace tf
