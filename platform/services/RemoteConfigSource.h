#pragma once
#include <string>

#include "platform/services/Pending.h"
#include "platform/services/RemoteConfigResponse.h"

namespace tf {

// What a fetch brings back before it is read: how it ended and, when something came, the text.
struct RemoteConfigAnswer {
  RemoteConfigResponse::Status status = RemoteConfigResponse::Status::NetworkFailure;
  std::string body;    // the configuration's text when status is Success
  std::string detail;  // what went wrong
};

// Where the remote configuration comes from: a file, a server, or the headless runner's script.
// Request may be called again before an earlier answer arrived; answers arrive on the main
// thread (at frame step 6, through the main thread queue), each for its own request.
class RemoteConfigSource {
 public:
  virtual ~RemoteConfigSource() = default;
  virtual Pending<RemoteConfigAnswer> Request() = 0;
};

}  // namespace tf
