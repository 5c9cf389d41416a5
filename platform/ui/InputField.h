#pragma once
#include <string>

#include "platform/base/Ref.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/UIEvent.h"

namespace tf {

// A one-line text entry. The placeholder is a label of its own (usually a child) shown
// while the field is empty; the game may recolour it, for instance to mark a bad entry.
class InputField : public Control, public TextEntry {
 public:
  UIEvent<const std::string&> onValueChanged;
  int characterLimit = 0;  // 0: no limit; counted in UTF-8 code points
  Ref<Text> placeholder;
  // How the typed text is drawn: left-aligned in the field's rect, inset by `padding`.
  Color textColor{0.1f, 0.1f, 0.1f, 1.0f};
  int fontSize = 32;
  float padding = 20.0f;

  const std::string& text() const override { return text_; }
  void SetText(std::string text) override;
  const Text* placeholderLabel() const override { return placeholder.get(); }

  TextEntry* textEntry() override { return this; }
  Color PlainFace() const override { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  void PaintContent(const Paint& paint, std::vector<UiDrawCommand>& out) const override;
  void Describe(UiDescription& description) const override;

 private:
  std::string text_;
};

}  // namespace tf
