#pragma once
#include <algorithm>
#include <cmath>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Describable.h"
#include "platform/ui/UiDescription.h"

namespace tf {

// A bar whose size, the filled fraction, always stays within 0 to 1.
// Drawn as its Image (the track) with the filled part from the left in `fillColor`.
class Scrollbar : public Component, public Describable {
 public:
  Color fillColor{1.0f, 0.78f, 0.2f, 1.0f};

  float size() const { return size_; }
  void SetSize(float size) { size_ = std::isnan(size) ? 0.0f : std::clamp(size, 0.0f, 1.0f); }

  void Describe(UiDescription& description) const override { description.ShowBar(size_); }

 private:
  float size_ = 0.0f;
};

}  // namespace tf
