#include "app/frontends/TerminalKeys.h"

#include <cstdlib>

namespace tf {
namespace {

using Kind = TerminalEvent::Kind;

// Longest escape sequences kept waiting for their end; anything longer is dropped as noise.
constexpr size_t kLongestMouseReport = 32;
constexpr size_t kLongestSequence = 16;

TerminalEvent Key(Kind kind) { return TerminalEvent{kind, {}, 0, 0}; }

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray continuation byte: taken alone and dropped
}

TerminalKeys::Parsed Event(TerminalEvent event, size_t used) { return {std::move(event), used, false}; }
TerminalKeys::Parsed Nothing(size_t used) { return {std::nullopt, used, false}; }
TerminalKeys::Parsed NeedMore() { return {std::nullopt, 0, true}; }
// An unfinished sequence waits for more bytes, unless it is already too long to be one.
TerminalKeys::Parsed Unfinished(std::string_view p, size_t longest) {
  return p.size() < longest ? NeedMore() : Nothing(p.size());
}

std::optional<Kind> ControlKey(unsigned char c) {
  switch (c) {
    case 3: return Kind::Interrupt;  // Ctrl-C in raw mode
    case '\r':
    case '\n': return Kind::Enter;
    case '\t': return Kind::Tab;
    case 127:
    case 8: return Kind::Backspace;
    default: return std::nullopt;
  }
}

std::optional<Kind> CursorKey(char final) {
  switch (final) {
    case 'A': return Kind::Up;
    case 'B': return Kind::Down;
    case 'C': return Kind::Right;
    case 'D': return Kind::Left;
    case 'Z': return Kind::BackTab;
    default: return std::nullopt;  // a key the game has no use for
  }
}

// SGR mouse report: button ; column ; row, then M (press or motion) or m (release). Bit 5 of the
// button marks motion with the button held (button-event tracking); only the primary button counts.
std::optional<TerminalEvent> MouseReport(std::string_view body, char final) {
  const std::string text(body);
  char* cursor = nullptr;
  const long button = std::strtol(text.c_str(), &cursor, 10);
  const long column = *cursor == ';' ? std::strtol(cursor + 1, &cursor, 10) : 0;
  const long row = *cursor == ';' ? std::strtol(cursor + 1, &cursor, 10) : 0;
  if (column < 1 || row < 1) return std::nullopt;
  const bool motion = (button & 32) != 0;
  if ((button & ~32L) != 0) return std::nullopt;
  const Kind kind = motion ? Kind::MouseMove : final == 'M' ? Kind::MouseDown : Kind::MouseUp;
  return TerminalEvent{kind, {}, static_cast<int>(column - 1), static_cast<int>(row - 1)};
}

}  // namespace

TerminalKeys::Parsed TerminalKeys::Next(std::string_view p) {
  const auto c = static_cast<unsigned char>(p[0]);
  if (const std::optional<Kind> control = ControlKey(c)) return Event(Key(*control), 1);
  if (c == 0x1b) return NextEscape(p);
  if (c < 0x20) return Nothing(1);  // other control characters
  return NextText(p);
}

TerminalKeys::Parsed TerminalKeys::NextEscape(std::string_view p) {
  if (p.size() == 1) return NeedMore();
  if (p[1] != '[' && p[1] != 'O') return Event(Key(Kind::Escape), 1);  // Escape, then a key of its own
  if (p.size() < 3) return NeedMore();
  if (p[1] == '[' && p[2] == '<') return NextMouse(p);
  return NextSequence(p);
}

// ESC [ < button ; column ; row (M | m)
TerminalKeys::Parsed TerminalKeys::NextMouse(std::string_view p) {
  const size_t end = p.find_first_of("Mm", 3);
  if (end == std::string_view::npos) return Unfinished(p, kLongestMouseReport);
  std::optional<TerminalEvent> event = MouseReport(p.substr(3, end - 3), p[end]);
  return {std::move(event), end + 1, false};
}

// CSI or SS3: parameters, then one final byte.
TerminalKeys::Parsed TerminalKeys::NextSequence(std::string_view p) {
  size_t end = 2;
  while (end < p.size() && (p[end] < 0x40 || p[end] > 0x7e)) ++end;
  if (end == p.size()) return Unfinished(p, kLongestSequence);
  const std::optional<Kind> key = CursorKey(p[end]);
  return key ? Event(Key(*key), end + 1) : Nothing(end + 1);
}

TerminalKeys::Parsed TerminalKeys::NextText(std::string_view p) {
  const auto lead = static_cast<unsigned char>(p[0]);
  const size_t length = Utf8Length(lead);
  if (p.size() < length) return NeedMore();
  if (length == 1 && lead >= 0x80) return Nothing(1);
  return Event(TerminalEvent{Kind::Text, std::string(p.substr(0, length)), 0, 0}, length);
}

std::vector<TerminalEvent> TerminalKeys::Feed(std::string_view bytes) {
  pending_.append(bytes);
  std::vector<TerminalEvent> events;
  while (!pending_.empty()) {
    Parsed parsed = Next(pending_);
    if (parsed.incomplete) break;
    pending_.erase(0, parsed.used == 0 ? 1 : parsed.used);
    if (parsed.event) events.push_back(std::move(*parsed.event));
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
