#pragma once
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Describable.h"
#include "platform/ui/UiDescription.h"

namespace tf {

// A flat picture of a control or panel; its colour tints it. It fills its object's rect, with
// corners rounded by `cornerRadius` reference pixels.
class Image : public Component, public Describable {
 public:
  Color color;
  float cornerRadius = 0.0f;

  void Describe(UiDescription& description) const override { description.ShowImage(color); }
};

}  // namespace tf
