#include "platform/ui/UiInput.h"

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLayout.h"
#include "platform/base/Utf8.h"

namespace tf {
namespace {

bool Usable(const Component* control) {
  if (!control) return false;
  if (auto* button = dynamic_cast<const Button*>(control)) return button->CanClick();
  if (auto* toggle = dynamic_cast<const Toggle*>(control)) return toggle->CanClick();
  if (auto* field = dynamic_cast<const InputField*>(control)) return field->CanEdit();
  return false;
}

InputField* FocusedField(const Ref<Component>& focused) {
  auto* field = dynamic_cast<InputField*>(focused.get());
  return field && field->CanEdit() ? field : nullptr;
}

// Clicks a button or flips a toggle; an input field has nothing to click.
void Press(Component& control) {
  if (auto* button = dynamic_cast<Button*>(&control)) button->Click();
  else if (auto* toggle = dynamic_cast<Toggle*>(&control)) toggle->Click();
}

}  // namespace

Component* UiInput::UsableControl(const GameObject& object) {
  Component* control = object.GetComponent<Button>();
  if (!control) control = object.GetComponent<Toggle>();
  if (!control) control = object.GetComponent<InputField>();
  return Usable(control) ? control : nullptr;
}

Component* UiInput::HitTest(const World& world, Vector2 point) {
  const std::vector<UiElement> elements = UiLayout::Collect(world);
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!it->rect.Contains(point.x, point.y)) continue;
    if (Component* control = UsableControl(*it->object)) return control;
  }
  return nullptr;
}

void UiInput::PointerDown(Vector2 point) {
  Component* hit = HitTest(world_, point);
  pressed_ = hit;
  pressedInside_ = hit != nullptr;
  focused_ = hit;
  focusVisible_ = false;
}

void UiInput::PointerMove(Vector2 point) {
  if (pressed_) pressedInside_ = HitTest(world_, point) == pressed_.get();
}

void UiInput::PointerUp(Vector2 point) {
  Component* control = pressed_.get();
  pressed_ = nullptr;
  pressedInside_ = false;
  // Hit testing again also asks whether the control can still be used.
  if (control && HitTest(world_, point) == control) Press(*control);
}

void UiInput::MoveFocus(int step) {
  std::vector<Component*> controls;
  for (const UiElement& element : UiLayout::Collect(world_))
    if (Component* control = UsableControl(*element.object)) controls.push_back(control);
  focusVisible_ = true;
  if (controls.empty() || step == 0) return;
  const int count = static_cast<int>(controls.size());
  int index = -1;
  for (int i = 0; i < count; ++i)
    if (controls[static_cast<size_t>(i)] == focused_.get()) index = i;
  const int next = index < 0 ? (step > 0 ? 0 : count - 1) : ((index + step) % count + count) % count;
  focused_ = controls[static_cast<size_t>(next)];
}

void UiInput::Activate() {
  if (Component* control = focused()) Press(*control);
}

void UiInput::Type(std::string_view utf8) {
  InputField* field = FocusedField(focused_);
  if (!field) return;
  std::string typed;
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;
  if (!typed.empty()) field->SetText(field->text() + typed);
}

void UiInput::Backspace() {
  InputField* field = FocusedField(focused_);
  if (!field || field->text().empty()) return;
  std::string text = field->text();
  Utf8::PopBack(text);
  field->SetText(std::move(text));
}

void UiInput::FocusLost() {
  pressed_ = nullptr;
  pressedInside_ = false;
}

bool UiInput::typing() const { return FocusedField(focused_) != nullptr; }

Component* UiInput::focused() const {
  Component* control = focused_.get();
  return Usable(control) ? control : nullptr;
}

Component* UiInput::pressed() const {
  Component* control = pressed_.get();
  return pressedInside_ && Usable(control) ? control : nullptr;
}

}  // namespace tf
