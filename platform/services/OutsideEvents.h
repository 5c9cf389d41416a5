#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tf {

// What the game did towards the outside (scene changes, log lines, volume, and later
// analytics, posts, ads ...), kept in order for the headless runner's snapshots. Recording is
// off unless a runner asks for it, so a long play session keeps nothing.
class OutsideEvents {
 public:
  void SetRecording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }

  // `members` is a JSON object with the kind's own members, printed after "kind" in order.
  void Record(std::string kind, const nlohmann::ordered_json& members = nlohmann::ordered_json::object()) {
    if (!recording_) return;
    nlohmann::ordered_json event{{"kind", std::move(kind)}};
    for (auto it = members.begin(); it != members.end(); ++it) event[it.key()] = it.value();
    events_.push_back(std::move(event));
  }
  std::vector<nlohmann::ordered_json> TakeAll() { return std::exchange(events_, {}); }

 private:
  bool recording_ = false;
  std::vector<nlohmann::ordered_json> events_;
};

}  // namespace tf
