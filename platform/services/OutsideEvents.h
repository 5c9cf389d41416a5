#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace tf {

// The kinds of what the game does towards the outside, as the headless runner prints them
// (SCENARIOS.md, "The snapshot"). Every recorder uses these, so the list is complete here.
struct EventKind {
  static constexpr const char* kScene = "scene";
  static constexpr const char* kLog = "log";
  static constexpr const char* kAnalytics = "analytics";
  static constexpr const char* kOpenUrl = "open_url";
  static constexpr const char* kSound = "sound";
  static constexpr const char* kListenerVolume = "listener_volume";
  static constexpr const char* kPost = "post";
  static constexpr const char* kAd = "ad";
  static constexpr const char* kClipboard = "clipboard";
  static constexpr const char* kShare = "share";
  static constexpr const char* kCapture = "capture";
  static constexpr const char* kRemoteFetch = "remote_fetch";
};

// What the game did towards the outside (scene changes, log lines, sounds, shares ...), kept
// in order for the headless runner's snapshots. Recording is off unless a runner asks for
// it, so a long play session keeps nothing.
class OutsideEvents {
 public:
  // Records on the running engine's services (a no-op while recording is off).
  static void Note(const char* kind, const nlohmann::ordered_json& members = nlohmann::ordered_json::object());

  void SetRecording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }

  // `members` is a JSON object with the kind's own members, printed after "kind" in order.
  void Record(const char* kind, const nlohmann::ordered_json& members = nlohmann::ordered_json::object()) {
    if (!recording_) return;
    nlohmann::ordered_json event{{"kind", kind}};
    for (auto it = members.begin(); it != members.end(); ++it) event[it.key()] = it.value();
    events_.push_back(std::move(event));
  }
  std::vector<nlohmann::ordered_json> TakeAll() { return std::exchange(events_, {}); }

 private:
  bool recording_ = false;
  std::vector<nlohmann::ordered_json> events_;
};

}  // namespace tf
