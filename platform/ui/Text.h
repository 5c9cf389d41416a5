#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/base/Color.h"
#include "platform/ui/TextAnchor.h"

namespace tf {

// A text label. `fontSize` is in reference pixels (the em size); the text wraps at spaces to
// the width of its rect and is placed in it by `alignment`.
class Text : public Component {
 public:
  std::string text;
  Color color{0.1f, 0.1f, 0.1f, 1.0f};
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
};

}  // namespace tf
