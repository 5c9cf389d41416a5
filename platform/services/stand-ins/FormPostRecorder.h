#pragma once
#include "platform/services/Pending.h"
#include "platform/services/http/HttpRequest.h"
#include "platform/services/http/HttpResponse.h"

namespace tf {

class HttpClient;
class MainThreadQueue;

// The form posts of a headless or test run: every post is answered 200 at once, through the
// main thread queue as the network would (so at frame step 6, never from within Post), except a
// post to a loopback http:// address (a test's own server), which `client` sends for real.
// The queue and the client must outlive the recorder; main thread only.
class FormPostRecorder {
 public:
  FormPostRecorder(MainThreadQueue& queue, HttpClient& client) : queue_(&queue), client_(&client) {}

  Pending<HttpResponse> Post(HttpRequest request) const;

 private:
  MainThreadQueue* queue_;
  HttpClient* client_;
};

}  // namespace tf
