#pragma once
#include <string>

namespace tf {

// One thing a terminal sent: a key, a typed character, or the mouse at a cell.
struct TerminalEvent {
  enum class Kind {
    Up, Down, Left, Right, Enter, Tab, BackTab, Escape, Backspace, Interrupt, Text, MouseDown, MouseMove, MouseUp
  };
  Kind kind = Kind::Text;
  std::string text;   // Text: one UTF-8 character
  int column = 0;     // Mouse: 0-based cell
  int row = 0;
  bool operator==(const TerminalEvent&) const = default;
};

}  // namespace tf
