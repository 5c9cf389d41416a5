#pragma once
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/services/RemoteConfigResponse.h"
#include "platform/services/RemoteConfigService.h"

namespace tf {

// The game's way to the running game's remote-configuration service (RemoteConfigService).
class RemoteConfig {
 public:
  using UserAttributes = RemoteConfigService::UserAttributes;
  using AppAttributes = RemoteConfigService::AppAttributes;

  // The fetch-completed notice; add handlers with Add, remove them with Remove.
  static Event<RemoteConfigResponse>& FetchCompleted();
  static void Fetch(const UserAttributes& user, const AppAttributes& app);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
};

}  // namespace tf
