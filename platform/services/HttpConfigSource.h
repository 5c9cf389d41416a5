#pragma once
#include <string>

#include "platform/services/RemoteConfigSource.h"

namespace tf {

class HttpClient;

// The remote configuration fetched from a server (an https:// address, or http:// on this
// machine for tests) through the game's HTTP client: a status other than 2xx is an HTTP
// failure, an answer over the client's size limit a bad answer, anything else that fails a
// network failure.
class HttpConfigSource final : public RemoteConfigSource {
 public:
  HttpConfigSource(HttpClient& client, std::string url) : client_(client), url_(std::move(url)) {}
  Pending<RemoteConfigAnswer> Request() override;

 private:
  HttpClient& client_;
  std::string url_;
};

}  // namespace tf
