/*
 * Draws a toggle as nested squares, pushed back to front: the border, the inside and, while on,
 * the check.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/UiDescription.h"

namespace tf {
namespace {

constexpr Color kBoxBorder{0.3f, 0.3f, 0.36f, 1.0f};
constexpr Color kBoxInside{1.0f, 1.0f, 1.0f, 1.0f};

UiDrawCommand Box(const UiRect& rect, Color color, float radius, bool focused) {
  return {.rect = rect, .color = color, .cornerRadius = radius, .focused = focused};
}

}  // namespace

void Toggle::PaintContent(const Paint& paint, std::vector<UiDrawCommand>& out) const {
  const UiRect& rect = paint.rect;
  // In a 400×100 rect the side is 70 and the box sits 15 in from the left and the top; both
  // margins come from the height.
  const float side = std::min(rect.width, rect.height) * 0.7f;
  const UiRect box{rect.x + (rect.height - side) * 0.5f, rect.y + (rect.height - side) * 0.5f, side, side};
  const float border = std::max(3.0f, side * 0.08f);
  out.push_back(Box(box, kBoxBorder, side * 0.18f, paint.inFocus));
  // Only the outermost square carries the check state, so each toggle is marked once.
  out.back().check = isOn_ ? UiDrawCommand::Check::On : UiDrawCommand::Check::Off;
  out.push_back(Box(box.Inset(border, border), kBoxInside, side * 0.12f, paint.inFocus));
  if (isOn_) out.push_back(Box(box.Inset(side * 0.22f, side * 0.22f), checkColor, side * 0.08f, paint.inFocus));
}

void Toggle::Describe(UiDescription& description) const { description.ShowToggle(isOn_); }

}  // namespace tf
