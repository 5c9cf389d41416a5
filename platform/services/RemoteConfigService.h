#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/Event.h"
#include "platform/services/RemoteConfigResponse.h"
#include "platform/services/RemoteConfigSource.h"

namespace tf {

// The remote-configuration service: fetches the application configuration (a JSON object)
// from its source, tells every handler of fetchCompleted how the fetch ended, and after a
// successful fetch answers typed reads by key. Reads before any success, of a missing key or of
// a key of another type give the caller's default: a malformed answer never throws.
// Main thread only.
class RemoteConfigService {
 public:
  // The records a fetch takes; the game's carry nothing.
  struct UserAttributes {};
  struct AppAttributes {};

  explicit RemoteConfigService(std::unique_ptr<RemoteConfigSource> source);
  ~RemoteConfigService();

  void SetSource(std::unique_ptr<RemoteConfigSource> source);
  // Records a `remote_fetch` event and asks the source; the answer reaches fetchCompleted at
  // frame step 6 of the frame it arrives in. A fetch whose service is gone is never answered.
  void Fetch(const UserAttributes& user, const AppAttributes& app);

  // An integer value: a JSON number with no fraction that fits an int.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  Event<RemoteConfigResponse> fetchCompleted;

 private:
  void Arrive(const RemoteConfigAnswer& answer);

  std::unique_ptr<RemoteConfigSource> source_;
  nlohmann::json config_ = nlohmann::json::object();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tf
