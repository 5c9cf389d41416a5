#pragma once
#include <string>
#include <string_view>

namespace tf {

// UTF-8 helpers for the UI: labels, typed text and the field's Backspace, and lengths as a
// phone counts them.
class Utf8 {
 public:
  // Decodes the code point at `at` and moves `at` past it. A malformed byte reads as U+FFFD
  // and moves one byte, so a broken text still draws something and never loops.
  static char32_t Next(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
      ++at;
      return kReplacement;
    }
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
      if ((next & 0xC0) != 0x80) {
        ++at;
        return kReplacement;
      }
      point = (point << 6) | (next & 0x3F);
    }
    at += static_cast<size_t>(length);
    return point;
  }

  // Removes the last code point (not the last byte); does nothing on an empty text.
  static void PopBack(std::string& text) {
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    text.resize(end > 0 ? end - 1 : 0);
  }

  // The length in UTF-16 code units, as a text field on a phone counts characters: a code
  // point past U+FFFF (most emoji) counts two.
  static size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t at = 0; at < text.size();) units += Next(text, at) > 0xFFFF ? 2 : 1;
    return units;
  }

  static constexpr char32_t kReplacement = 0xFFFD;
};

}  // namespace tf
