#include "platform/services/Analytics.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/services/Debug.h"
#include "platform/services/OutsideEvents.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {

std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

void Analytics::CustomEvent(std::string_view name) {
  Services& services = Services::Current();
  services.events.Record(EventKind::kAnalytics, {{"name", std::string(name)}});
  if (Analytics* service = services.analytics.get()) service->Append(name, Engine::Current().clock().time());
}

void Analytics::Append(std::string_view name, double gameTime) {
  nlohmann::ordered_json line{{"event", std::string(name)}, {"utc", UtcNow()}, {"gameTime", std::round(gameTime * 1e4) / 1e4}};
  // Events are rare (a level won, an ad seen), so the file is opened per event: nothing is
  // lost when the game is killed, and no handle is held for a whole session.
  std::ofstream out(file_, std::ios::app);
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out.flush();
  if (out || failureLogged_) return;
  failureLogged_ = true;
  Debug::Log("Analytics: cannot write " + file_.string() + "; events of this run are not kept");
}

}  // namespace tf
