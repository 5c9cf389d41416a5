#pragma once
#include "platform/Component.h"
#include "platform/ui/Color.h"

namespace tf {

// A flat picture of a control or panel; its colour tints it.
class Image : public Component {
 public:
  Color color;
};

}  // namespace tf
