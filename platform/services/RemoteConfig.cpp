/*
 * Passes each static call on to the service of the running game, which is looked up again every
 * time, so nothing is cached here between games.
 */
#include "platform/services/RemoteConfig.h"

#include <cassert>

#include "platform/services/Services.h"

namespace tf {
namespace {
RemoteConfigService& Current() {
  RemoteConfigService* service = Services::Current().remoteConfig.get();
  // The pointer stays null until WireServices has run, so these calls must come after the wiring.
  assert(service && "The game has no remote configuration: WireServices makes one");
  return *service;
}
}  // namespace

Event<RemoteConfigResponse>& RemoteConfig::FetchCompleted() { return Current().fetchCompleted; }
void RemoteConfig::Fetch(const UserAttributes& user, const AppAttributes& app) { Current().Fetch(user, app); }
int RemoteConfig::GetInt(std::string_view key, int defaultValue) { return Current().GetInt(key, defaultValue); }
std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) {
  return Current().GetString(key, defaultValue);
}

}  // namespace tf
