/*
 * Passes the event to the current services' own recorder, so an engine must be running.
 */
#include "platform/services/OutsideEvents.h"

#include "platform/services/Services.h"

namespace tf {

void OutsideEvents::Note(const char* kind, const nlohmann::ordered_json& members) {
  Services::Current().events.Record(kind, members);
}

}  // namespace tf
