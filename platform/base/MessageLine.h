#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace tf {

// A message as the one line it must stay on stderr or in a log, whatever names or values from
// outside it quotes: line breaks, tabs and other control bytes are written as escapes (\n, \r,
// \t, \x1b), so a name holding a line break cannot split the line or move a terminal's cursor.
// Other bytes, UTF-8 included, stay as they are.
inline std::string MessageLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      line += c;
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      line += escape;
    }
  }
  return line;
}

}  // namespace tf
