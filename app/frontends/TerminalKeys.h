#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/frontends/TerminalEvent.h"

namespace tf {

// What a terminal sends, read from raw-mode standard input: keys, typed characters and the
// mouse (SGR reports of presses, releases, and motion while the primary button is held).
// Escape sequences may arrive split across reads; the parser keeps the unfinished tail until
// the next Feed, and Flush turns a lone Escape that nothing followed into the Escape key.
class TerminalKeys {
 public:
  std::vector<TerminalEvent> Feed(std::string_view bytes);
  std::vector<TerminalEvent> Flush();

  // One event read from the front of the pending bytes: `used` bytes are consumed (an event
  // of no use to the game consumes its bytes and gives nothing); `incomplete` when the bytes
  // end inside a sequence that the next read may still finish.
  struct Parsed {
    std::optional<TerminalEvent> event;
    size_t used = 0;
    bool incomplete = false;
  };

 private:
  static Parsed Next(std::string_view pending);
  static Parsed NextEscape(std::string_view pending);
  static Parsed NextMouse(std::string_view pending);
  static Parsed NextSequence(std::string_view pending);
  static Parsed NextText(std::string_view pending);

  std::string pending_;
};

}  // namespace tf
