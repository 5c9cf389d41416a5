#pragma once

namespace tf {

class UiDescription;

// A UI component that says what the headless snapshot shows of it (labels, images, scroll bars
// and every Control). The snapshot asks each component of an object in turn.
class Describable {
 public:
  virtual void Describe(UiDescription& description) const = 0;

 protected:
  ~Describable() = default;
};

}  // namespace tf
