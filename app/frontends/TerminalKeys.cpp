#include "app/frontends/TerminalKeys.h"

#include <cstdlib>

namespace tf {
namespace {

using Kind = TerminalEvent::Kind;

TerminalEvent Key(Kind kind) { return TerminalEvent{kind, {}, 0, 0}; }

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray continuation byte: taken alone and dropped
}

}  // namespace

std::optional<TerminalEvent> TerminalKeys::Next(size_t& used, bool& incomplete) const {
  incomplete = false;
  const std::string& p = pending_;
  const auto c = static_cast<unsigned char>(p[0]);
  used = 1;
  switch (c) {
    case 3: return Key(Kind::Interrupt);  // Ctrl-C in raw mode
    case '\r':
    case '\n': return Key(Kind::Enter);
    case '\t': return Key(Kind::Tab);
    case 127:
    case 8: return Key(Kind::Backspace);
    default: break;
  }
  if (c == 0x1b) {
    if (p.size() == 1) {
      incomplete = true;
      return std::nullopt;
    }
    if (p[1] != '[' && p[1] != 'O') return Key(Kind::Escape);  // Escape, then a key of its own
    if (p.size() < 3) {
      incomplete = true;
      return std::nullopt;
    }
    if (p[1] == '[' && p[2] == '<') {  // mouse: ESC [ < button ; column ; row (M press | m release)
      const size_t end = p.find_first_of("Mm", 3);
      if (end == std::string::npos) {
        incomplete = p.size() < 32;
        used = incomplete ? 0 : p.size();
        return std::nullopt;
      }
      used = end + 1;
      const std::string body = p.substr(3, end - 3);
      char* cursor = nullptr;
      const long button = std::strtol(body.c_str(), &cursor, 10);
      const long column = *cursor == ';' ? std::strtol(cursor + 1, &cursor, 10) : 0;
      const long row = *cursor == ';' ? std::strtol(cursor + 1, &cursor, 10) : 0;
      if (button != 0 || column < 1 || row < 1) return std::nullopt;  // only the primary button
      return TerminalEvent{p[end] == 'M' ? Kind::MouseDown : Kind::MouseUp, {}, static_cast<int>(column - 1),
                           static_cast<int>(row - 1)};
    }
    // CSI or SS3: parameters, then one final byte.
    size_t end = 2;
    while (end < p.size() && (p[end] < 0x40 || p[end] > 0x7e)) ++end;
    if (end == p.size()) {
      incomplete = p.size() < 16;
      used = incomplete ? 0 : p.size();
      return std::nullopt;
    }
    used = end + 1;
    switch (p[end]) {
      case 'A': return Key(Kind::Up);
      case 'B': return Key(Kind::Down);
      case 'C': return Key(Kind::Right);
      case 'D': return Key(Kind::Left);
      case 'Z': return Key(Kind::BackTab);
      default: return std::nullopt;  // a key the game has no use for
    }
  }
  if (c < 0x20) return std::nullopt;  // other control characters
  const size_t length = Utf8Length(c);
  if (p.size() < length) {
    incomplete = true;
    return std::nullopt;
  }
  used = length;
  if (length == 1 && c >= 0x80) return std::nullopt;
  return TerminalEvent{Kind::Text, p.substr(0, length), 0, 0};
}

std::vector<TerminalEvent> TerminalKeys::Feed(std::string_view bytes) {
  pending_.append(bytes);
  std::vector<TerminalEvent> events;
  while (!pending_.empty()) {
    size_t used = 0;
    bool incomplete = false;
    std::optional<TerminalEvent> event = Next(used, incomplete);
    if (incomplete) break;
    pending_.erase(0, used == 0 ? 1 : used);
    if (event) events.push_back(std::move(*event));
  }
  return events;
}

std::vector<TerminalEvent> TerminalKeys::Flush() {
  std::vector<TerminalEvent> events;
  if (pending_ == "\x1b") events.push_back(Key(Kind::Escape));
  pending_.clear();
  return events;
}

}  // namespace tf
