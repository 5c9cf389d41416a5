#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/ui/Color.h"

namespace tf {

// A text label.
class Text : public Component {
 public:
  std::string text;
  Color color{0.1f, 0.1f, 0.1f, 1.0f};
  int fontSize = 32;
};

}  // namespace tf
