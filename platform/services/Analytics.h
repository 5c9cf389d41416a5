#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/RotatingFile.h"

namespace tf {

// The analytics service: named custom events, kept as JSON lines in a file beside the store
// (one object a line: "event", "utc", "gameTime"; bytes that are not UTF-8 become U+FFFD) and
// shown to the headless runner. The file is a RotatingFile, opened at the first event and
// rotated past `limitBytes`. Sending never fails towards the game; a file that cannot be
// written costs one log line, once.
class Analytics {
 public:
  explicit Analytics(std::filesystem::path file, std::uintmax_t limitBytes = RotatingFile::kDefaultLimitBytes)
      : file_(std::move(file)), limit_(limitBytes) {}

  // Sends one custom event through the running engine's service.
  static void CustomEvent(std::string_view name);

  void Append(std::string_view name, double gameTime);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::uintmax_t limit_;
  std::unique_ptr<RotatingFile> out_;
};

}  // namespace tf
