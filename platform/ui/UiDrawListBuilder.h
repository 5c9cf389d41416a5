#pragma once
#include "platform/ui/UiDrawList.h"

namespace tf {

class UiInput;
class World;

// Turns the active canvases into a draw list, element by element in drawing order (see
// UiLayout::Collect). Per object, back to front: the focus ring of a keyboard-focused control
// (none while a modal panel lies over it),
// its Image (a control without one gets its plain face), the scroll bar's fill, what the
// control draws over its face (Control::PaintContent: a toggle's box, a field's text and caret),
// then its Text. Controls look pressed while the pointer holds them and dimmed while they
// cannot be used. A placeholder label is drawn only while its control's text is empty.
class UiDrawListBuilder {
 public:
  // `input` supplies the pressed and focused controls; null draws none as such.
  static UiDrawList Build(const World& world, const UiInput* input = nullptr);

  // The focus ring: a gold band, parted from the control by a dark gap, so it shows on a
  // gold or orange face as on a pale one and on the dark.
  static constexpr Color kFocusColor{1.0f, 0.84f, 0.25f, 1.0f};
  static constexpr Color kFocusGapColor{0.08f, 0.1f, 0.2f, 1.0f};
  static constexpr float kFocusRing = 8.0f;  // reference pixels of gold
  static constexpr float kFocusGap = 5.0f;   // reference pixels of dark between it and the control
};

}  // namespace tf
