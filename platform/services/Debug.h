#pragma once
#include <string_view>

namespace tf {

// The game's way to the debug log: one line per call (line breaks become spaces). Without a
// running engine or a log the line goes to stderr, so nothing is ever lost silently.
class Debug {
 public:
  static void Log(std::string_view line);
};

}  // namespace tf
