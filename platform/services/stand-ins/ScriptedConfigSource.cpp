/*
 * Pairs requests with scripted answers, oldest first, whichever side comes first. The surplus side
 * waits in its own deque, so at most one of the two deques holds anything between calls.
 */
#include "platform/services/stand-ins/ScriptedConfigSource.h"

#include "platform/services/MainThreadQueue.h"

namespace tf {

Pending<RemoteConfigAnswer> ScriptedConfigSource::Request() {
  Pending<RemoteConfigAnswer> request;
  if (answers_.empty()) {
    waiting_.push_back(request);
  } else {
    Hand(request, std::move(answers_.front()));
    answers_.pop_front();
  }
  return request;
}

void ScriptedConfigSource::Answer(bool success, const nlohmann::json& values) {
  // The values travel as JSON text, so later changes to the caller's object don't reach a queued
  // answer.
  RemoteConfigAnswer answer = success ? RemoteConfigAnswer{RemoteConfigResponse::Status::Success, values.dump(), {}}
                                      : RemoteConfigAnswer{RemoteConfigResponse::Status::NetworkFailure, {}, "scripted failure"};
  if (waiting_.empty()) {
    answers_.push_back(std::move(answer));
    return;
  }
  // Hand takes its own copy of the request, so the pop below cannot lose it.
  Hand(waiting_.front(), std::move(answer));
  waiting_.pop_front();
}

void ScriptedConfigSource::Hand(Pending<RemoteConfigAnswer> request, RemoteConfigAnswer answer) {
  queue_.Post([request, answer = std::move(answer)] { request.Deliver(answer); });
}

}  // namespace tf
