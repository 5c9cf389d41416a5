#pragma once
#include <deque>

#include <nlohmann/json.hpp>

#include "platform/services/RemoteConfigSource.h"

namespace tf {

class MainThreadQueue;

// The remote configuration of a headless scenario: each fetch takes the oldest answer a
// `remote` step queued; with none queued it stays in flight until the next one comes. An
// answer reaches the game at frame step 6, through the main thread queue, as a server's would.
class ScriptedConfigSource final : public RemoteConfigSource {
 public:
  explicit ScriptedConfigSource(MainThreadQueue& queue) : queue_(queue) {}

  Pending<RemoteConfigAnswer> Request() override;
  // A successful answer carries `values` (a JSON object) as the configuration.
  void Answer(bool success, const nlohmann::json& values);
  size_t waitingCount() const { return waiting_.size(); }

 private:
  void Hand(Pending<RemoteConfigAnswer> request, RemoteConfigAnswer answer);

  MainThreadQueue& queue_;
  std::deque<RemoteConfigAnswer> answers_;
  std::deque<Pending<RemoteConfigAnswer>> waiting_;
};

}  // namespace tf
