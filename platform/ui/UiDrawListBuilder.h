#pragma once
#include "platform/ui/UiDrawList.h"

namespace tf {

class UiInput;
class World;

// Turns the active canvases into a draw list, element by element in drawing order (see
// UiLayout::Collect). Per object, back to front: the focus ring of a keyboard-focused control,
// its Image (a control without one gets a plain default look), the scroll bar's fill, the
// toggle's box and check, the input field's text with its caret, then its Text.
// Controls look pressed while the pointer holds them and dimmed while not interactable. An
// input field's placeholder label is drawn only while the field is empty.
class UiDrawListBuilder {
 public:
  // `input` supplies the pressed and focused controls; null draws none as such.
  static UiDrawList Build(const World& world, const UiInput* input = nullptr);

  static constexpr Color kFocusColor{1.0f, 0.84f, 0.25f, 1.0f};
  static constexpr float kFocusRing = 8.0f;  // reference pixels around the control
};

}  // namespace tf
