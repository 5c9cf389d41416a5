#pragma once
#include <string>

namespace tf {

class Text;

// What a control that takes typed text offers the UI input and the headless runner: its text,
// a way to replace it (cut to the control's limits; listeners run on a real change), and the
// label that stands in for it while it is empty.
class TextEntry {
 public:
  virtual const std::string& text() const = 0;
  virtual void SetText(std::string text) = 0;
  // Null when there is none.
  virtual const Text* placeholderLabel() const = 0;

 protected:
  ~TextEntry() = default;
};

}  // namespace tf
