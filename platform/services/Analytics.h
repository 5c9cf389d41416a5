#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace tf {

// The analytics service: named custom events, kept as JSON lines in a file beside the store
// (one object a line: "event", "utc", "gameTime") and shown to the headless runner. Sending
// never fails towards the game; a file that cannot be written costs one log line, once.
class Analytics {
 public:
  explicit Analytics(std::filesystem::path file) : file_(std::move(file)) {}

  // Sends one custom event through the running engine's service.
  static void CustomEvent(std::string_view name);

  void Append(std::string_view name, double gameTime);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  bool failureLogged_ = false;
};

}  // namespace tf
