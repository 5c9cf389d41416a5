/*
 * Splits posts by address: loopback ones go to the client, the rest get a made-up success without
 * their content being read.
 */
#include "platform/services/stand-ins/FormPostRecorder.h"

#include "platform/services/MainThreadQueue.h"
#include "platform/services/http/HttpAddress.h"
#include "platform/services/http/HttpClient.h"

namespace tf {

Pending<HttpResponse> FormPostRecorder::Post(HttpRequest request) const {
  if (HttpAddress::IsLoopbackHttp(request.url)) return client_->Fetch(std::move(request));
  Pending<HttpResponse> answer;
  // The captured copy shares its state with the returned one, so delivering here reaches the
  // caller.
  queue_->Post([answer] { answer.Deliver({.outcome = HttpResponse::Outcome::Success, .status = 200}); });
  return answer;
}

}  // namespace tf
