#include "platform/services/http/FormBody.h"

namespace tf {
namespace {

bool KeptAsIs(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '*' ||
         byte == '-' || byte == '.' || byte == '_';
}

}  // namespace

FormBody& FormBody::Add(std::string_view name, std::string_view value) {
  if (!text_.empty()) text_ += '&';
  Append(name);
  text_ += '=';
  Append(value);
  return *this;
}

// By hand, not curl_easy_escape: that one writes a space as %20 and escapes '*', where a
// browser's form writes '+' and '*'.
void FormBody::Append(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (KeptAsIs(byte)) {
      text_ += c;
    } else if (byte == ' ') {
      text_ += '+';
    } else {
      text_ += '%';
      text_ += kHex[byte >> 4];
      text_ += kHex[byte & 0x0F];
    }
  }
}

}  // namespace tf
