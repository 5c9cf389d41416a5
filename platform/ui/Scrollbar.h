#pragma once
#include <algorithm>
#include <cmath>

#include "platform/Component.h"

namespace tf {

// A bar whose size, the filled fraction, always stays within 0 to 1.
class Scrollbar : public Component {
 public:
  float size() const { return size_; }
  void SetSize(float size) { size_ = std::isnan(size) ? 0.0f : std::clamp(size, 0.0f, 1.0f); }

 private:
  float size_ = 0.0f;
};

}  // namespace tf
