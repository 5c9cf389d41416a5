#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/RotatingFile.h"

namespace tf {

// The game's diagnostic log. Every call to Log is exactly one line: carriage returns and
// newlines inside it become spaces. A line goes to stderr (when echo is on), to the log file
// (appended and written through at once, so a crash keeps everything logged before it) and to
// the observer. The file is a RotatingFile: past `limitBytes` it becomes NAME.1 and a fresh one
// starts. Not thread-safe: log from the main thread.
class DebugLog {
 public:
  using Observer = std::function<void(const std::string&)>;

  // An empty path means no file. The file is opened once, here, in append mode; when it cannot
  // be opened or written the log says so once on stderr and carries on without a file.
  explicit DebugLog(std::filesystem::path logFile = {}, bool echoToStderr = true,
                    std::uintmax_t limitBytes = RotatingFile::kDefaultLimitBytes);

  void Log(std::string_view line);

  // Called with each flattened line after it is written, in the order they were added.
  // SetObserver replaces them all (an empty one removes them); AddObserver adds one.
  void SetObserver(Observer observer) {
    observers_.clear();
    AddObserver(std::move(observer));
  }
  void AddObserver(Observer observer) {
    if (observer) observers_.push_back(std::move(observer));
  }
  void SetEchoToStderr(bool echo) { echo_ = echo; }

  // The path given at construction, even when it could not be opened.
  const std::filesystem::path& file() const { return file_; }

  // The line as Log writes it: each '\r' and '\n' replaced by a space.
  static std::string Flatten(std::string_view line);

 private:
  std::filesystem::path file_;
  std::unique_ptr<RotatingFile> out_;
  bool echo_;
  std::vector<Observer> observers_;
};

}  // namespace tf
