#pragma once
#include <string>

namespace tf {

// How a remote-configuration fetch ended: success, or which of the ways it failed. A failed
// fetch keeps the configuration of the last successful one.
struct RemoteConfigResponse {
  enum class Status {
    Success,
    NetworkFailure,  // nothing came back: no connection, a timeout, a file that cannot be read
    HttpFailure,     // the server answered with a status other than 2xx
    BadAnswer,       // an answer came, but not a JSON object (or too large)
  };
  Status status = Status::NetworkFailure;
  std::string detail;  // what went wrong, for the log; empty on success

  bool success() const { return status == Status::Success; }
};

}  // namespace tf
