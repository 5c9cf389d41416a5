#pragma once
#include <optional>
#include <string>

namespace tf {

// How a request ended. Only Success is a success: a 500, a refused connection or a cut-off
// answer never reads as one.
struct HttpResponse {
  enum class Outcome {
    Success,       // a 2xx status, its whole body read
    NotAllowed,    // the address breaks HttpAddress's rule; nothing was sent
    NetworkError,  // refused, unreachable, name not found, TLS failure (certificate, host name)
    Timeout,       // no connection within the connect timeout, or no whole answer within the total one
    HttpStatus,    // the server answered with a status that is not 2xx (redirects are not followed)
    TooLarge,      // the answer passed the size limit; the transfer was cut there
  };

  Outcome outcome = Outcome::NetworkError;
  int status = 0;       // the HTTP status; 0 when no answer came
  std::string body{};   // the answer's body, for Success and HttpStatus; empty otherwise
  std::string error{};  // one line for a failure; empty on Success
  // The Retry-After header in seconds from now (a date in the past reads 0); empty when the
  // answer has none. An outbox honours it on 429 and 5xx.
  std::optional<int> retryAfterSeconds{};

  bool ok() const { return outcome == Outcome::Success; }
};

}  // namespace tf
