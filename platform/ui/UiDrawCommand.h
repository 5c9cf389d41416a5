#pragma once
#include <string>

#include "platform/base/Color.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiRect.h"

namespace tf {

// One thing to draw, in reference pixels. A rect is filled (alpha-blended, corners rounded by
// `cornerRadius`); a text is laid out inside `rect`: wrapped at spaces to its width, or on one
// line clipped to it when `singleLine` (then, if too long, its end stays in view).
struct UiDrawCommand {
  enum class Kind { Rect, Text };

  Kind kind = Kind::Rect;
  UiRect rect;
  Color color;
  float cornerRadius = 0.0f;
  std::string text{};  // UTF-8
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool singleLine = false;
  bool caret = false;    // a text cursor just after the text (a focused input field)
  bool focused = false;  // part of the control whose keyboard focus is drawn (its ring shows)
  // A toggle's box and whether it is checked, for a front-end that writes the state in
  // characters rather than drawing it.
  enum class Check { None, Off, On };
  Check check = Check::None;
};

}  // namespace tf
