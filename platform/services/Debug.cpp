/*
 * Both routes print the same flattened text, and Services::Current() is reached only after the
 * check that an engine is running.
 */
#include "platform/services/Debug.h"

#include <cstdio>

#include "platform/Engine.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Services.h"

namespace tf {

void Debug::Log(std::string_view line) {
  if (Engine::HasCurrent()) {
    if (DebugLog* log = Services::Current().log.get()) {
      log->Log(line);
      return;
    }
  }
  std::fprintf(stderr, "%s\n", DebugLog::Flatten(line).c_str());
}

}  // namespace tf
