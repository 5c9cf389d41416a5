#include "platform/services/DebugLog.h"

#include <iostream>

namespace tf {

DebugLog::DebugLog(std::filesystem::path logFile, bool echoToStderr) : file_(std::move(logFile)), echo_(echoToStderr) {
  if (file_.empty()) return;
  out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
  if (!out_) std::cerr << "DebugLog: cannot open " << file_.string() << ", logging without a file\n";
}

std::string DebugLog::Flatten(std::string_view line) {
  std::string flat(line);
  for (char& c : flat) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return flat;
}

void DebugLog::Log(std::string_view line) {
  const std::string flat = Flatten(line);
  if (echo_) std::cerr << flat << '\n';
  if (out_.is_open()) out_ << flat << '\n' << std::flush;
  for (const Observer& observer : observers_) observer(flat);
}

}  // namespace tf
