#include "platform/ui/InputField.h"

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

}  // namespace tf
