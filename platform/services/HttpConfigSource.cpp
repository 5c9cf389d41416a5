/*
 * Fetches the configuration with one request and translates the client's response into a
 * configuration answer.
 */
#include "platform/services/HttpConfigSource.h"

#include "platform/services/http/HttpClient.h"

namespace tf {
namespace {

RemoteConfigAnswer AnswerOf(const HttpResponse& response) {
  using Status = RemoteConfigResponse::Status;
  switch (response.outcome) {
    case HttpResponse::Outcome::Success: return {Status::Success, response.body, {}};
    case HttpResponse::Outcome::HttpStatus: return {Status::HttpFailure, {}, response.error};
    case HttpResponse::Outcome::TooLarge: return {Status::BadAnswer, {}, response.error};
    // Takes in every other outcome, an address the client does not allow included.
    default: return {Status::NetworkFailure, {}, response.error};
  }
}

}  // namespace

Pending<RemoteConfigAnswer> HttpConfigSource::Request() {
  Pending<RemoteConfigAnswer> answer;
  HttpRequest request;
  request.url = url_;
  // Captures its own copy of the Pending and not this source, so the answer arrives even if the
  // source has gone.
  client_.Fetch(std::move(request)).Then([answer](const HttpResponse& response) { answer.Deliver(AnswerOf(response)); });
  return answer;
}

}  // namespace tf
