#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Color.h"

namespace tf {

// A flat picture of a control or panel; its colour tints it. It fills its object's rect, with
// corners rounded by `cornerRadius` reference pixels.
class Image : public Component {
 public:
  Color color;
  float cornerRadius = 0.0f;
};

}  // namespace tf
