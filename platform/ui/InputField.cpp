#include "platform/ui/InputField.h"

#include <optional>

#include "platform/ui/UiDescription.h"

namespace tf {
namespace {
// Cuts after `limit` code points without splitting a UTF-8 sequence.
std::string Limit(std::string text, int limit) {
  if (limit <= 0) return text;
  int points = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80 && points++ == limit) {
      text.resize(i);
      break;
    }
  }
  return text;
}
}  // namespace

void InputField::SetText(std::string text) {
  text = Limit(std::move(text), characterLimit);
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.Invoke(text_);
}

// The typed text and, while the field holds the focus, the caret after it; an empty field
// without the focus leaves the stage to its placeholder.
void InputField::PaintContent(const Paint& paint, std::vector<UiDrawCommand>& out) const {
  if (text_.empty() && !paint.hasFocus) return;
  out.push_back({.kind = UiDrawCommand::Kind::Text,
                 .rect = paint.rect.Inset(padding, 0.0f),
                 .color = textColor,
                 .text = text_,
                 .fontSize = fontSize,
                 .alignment = TextAnchor::MiddleLeft,
                 .singleLine = true,
                 .caret = paint.hasFocus,
                 .focused = paint.inFocus});
}

void InputField::Describe(UiDescription& description) const {
  const Text* label = placeholder.get();
  description.ShowField(text_, label ? std::optional<Color>(label->color) : std::nullopt);
}

}  // namespace tf
