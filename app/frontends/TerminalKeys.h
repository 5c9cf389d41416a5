#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// What a terminal sends, read from raw-mode standard input: keys, typed characters and the
// mouse (SGR reporting). Escape sequences may arrive split across reads; the parser keeps the
// unfinished tail until the next Feed, and Flush turns a lone Escape that nothing followed into
// the Escape key.
struct TerminalEvent {
  enum class Kind { Up, Down, Left, Right, Enter, Tab, BackTab, Escape, Backspace, Interrupt, Text, MouseDown, MouseUp };
  Kind kind = Kind::Text;
  std::string text;   // Text: one UTF-8 character
  int column = 0;     // Mouse: 0-based cell
  int row = 0;
  bool operator==(const TerminalEvent&) const = default;
};

class TerminalKeys {
 public:
  std::vector<TerminalEvent> Feed(std::string_view bytes);
  std::vector<TerminalEvent> Flush();

 private:
  // Parses one event at the front of pending_; nullopt when more bytes are needed.
  std::optional<TerminalEvent> Next(size_t& used, bool& incomplete) const;
  std::string pending_;
};

}  // namespace tf
