/*
 * Flattens each line once and hands that same text to stderr, the file and the observers, in that
 * order.
 */
#include "platform/services/DebugLog.h"

#include <iostream>

namespace tf {

DebugLog::DebugLog(std::filesystem::path logFile, bool echoToStderr, std::uintmax_t limitBytes)
    : file_(std::move(logFile)), echo_(echoToStderr) {
  // Leaves out_ null, which Log checks before writing.
  if (file_.empty()) return;
  out_ = std::make_unique<RotatingFile>(file_, limitBytes, [](const std::string& reason) {
    std::cerr << "DebugLog: " << reason << "; logging without a file\n" << std::flush;
  });
}

std::string DebugLog::Flatten(std::string_view line) {
  std::string flat(line);
  for (char& c : flat) {
    // Replaces one for one, so the length is kept: "a\r\nb" comes out with two spaces.
    if (c == '\n' || c == '\r') c = ' ';
  }
  return flat;
}

void DebugLog::Log(std::string_view line) {
  const std::string flat = Flatten(line);
  if (echo_) std::cerr << flat << '\n';
  if (out_) out_->Write(flat + '\n');
  for (const Observer& observer : observers_) observer(flat);
}

}  // namespace tf
