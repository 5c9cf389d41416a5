#pragma once
#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Describable.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiDescription.h"

namespace tf {

// A text label. `fontSize` is in reference pixels (the em size); the text wraps at spaces to
// the width of its rect and is placed in it by `alignment`.
class Text : public Component, public Describable {
 public:
  std::string text;
  Color color{0.1f, 0.1f, 0.1f, 1.0f};
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;

  void Describe(UiDescription& description) const override { description.ShowLabel(text, color); }
};

}  // namespace tf
