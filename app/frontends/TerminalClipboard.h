#pragma once
#include <string>
#include <string_view>

namespace tf {

// The clipboard of a terminal player: the terminal's own, set with the OSC 52 sequence that
// xterm and most terminals since take (some ask the player first; a terminal that does not
// know it ignores it). There is no display to own a clipboard of its own.
struct TerminalClipboard {
  // The sequence that puts `text` on the clipboard: ESC ] 52 ; c ; base64 BEL.
  static std::string Sequence(std::string_view text);
  // Writes it to the terminal.
  static void Set(const std::string& text);
};

}  // namespace tf
