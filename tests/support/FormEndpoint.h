#pragma once
// A web form's endpoint on this machine: it keeps every post that reaches it and answers as a
// test scripts it, for the form posts' tests.
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LocalHttpServer.h"

namespace tf::testing {

class FormEndpoint {
 public:
  // How the endpoint answers one post: a status, perhaps a Retry-After, perhaps late.
  struct Reply {
    int status = 200;
    std::optional<int> retryAfterSeconds{};
    std::chrono::milliseconds delay{0};
    bool holdUntilReleased = false;  // answer only after Release (or once the server closes)
  };
  struct Arrival {
    std::string body;
    std::string key;  // the Idempotency-Key header
    std::string contentType;
  };

  // The n-th post to arrive gets script[n]; every later one a plain 200.
  explicit FormEndpoint(std::vector<Reply> script = {}) : script_(std::move(script)) {
    server.server().Post(kPath, [this](const httplib::Request& request, httplib::Response& response) {
      const Reply reply = Take(request);
      if (reply.delay.count() > 0) server.Sleep(reply.delay);
      if (reply.holdUntilReleased) AwaitRelease();
      response.status = reply.status;
      if (reply.retryAfterSeconds) response.set_header("Retry-After", std::to_string(*reply.retryAfterSeconds));
    });
    server.server().set_logger([this](const httplib::Request&, const httplib::Response&) {
      std::lock_guard lock(mutex_);
      ++answered_;
    });
  }
  ~FormEndpoint() { Release(); }

  std::string Url() const { return server.Url(kPath); }
  std::vector<Arrival> arrivals() {
    std::lock_guard lock(mutex_);
    return arrivals_;
  }
  int answered() {
    std::lock_guard lock(mutex_);
    return answered_;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
  }

 private:
  static constexpr const char* kPath = "/form";

  Reply Take(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    arrivals_.push_back(
        {request.body, request.get_header_value("Idempotency-Key"), request.get_header_value("Content-Type")});
    return arrivals_.size() <= script_.size() ? script_[arrivals_.size() - 1] : Reply{};
  }
  void AwaitRelease() {
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (released_) return;
      }
      if (!server.Sleep(std::chrono::milliseconds(5))) return;  // the server is closing
    }
  }

  const std::vector<Reply> script_;
  std::mutex mutex_;
  std::vector<Arrival> arrivals_;
  int answered_ = 0;
  bool released_ = false;

 public:
  LocalHttpServer server;  // last: it stops, and its handlers end, before anything above goes
};

}  // namespace tf::testing
