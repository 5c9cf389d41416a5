#pragma once
#include <filesystem>
#include <string>

namespace tf {

// Which paths the store may open: a regular file (or a symbolic link to one), or a path where
// nothing stands yet, which the store creates. Anything else is refused before SQLite sees it:
// its first read of a named pipe waits for a writer for ever, and a device such as /dev/zero
// feeds it without end.
class StorePath {
 public:
  // Empty when `file` may be opened as the store; else what is wrong with it, as words that
  // follow the path in a line ("is a named pipe, not a regular file"). Never throws; follows links.
  static std::string Problem(const std::filesystem::path& file);
};

}  // namespace tf
