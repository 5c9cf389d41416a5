/*
 * Records each custom event for the headless runner, then appends it as one line of JSON to the
 * analytics file if the service exists. The file object is made at the first append and kept for
 * the later ones.
 */
#include "platform/services/Analytics.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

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
  // Rounds the game time to four decimals: 12.345678 becomes 123457 after scaling and is written
  // as 12.3457.
  nlohmann::ordered_json line{{"event", std::string(name)}, {"utc", UtcNow()}, {"gameTime", std::round(gameTime * 1e4) / 1e4}};
  // Each line is written through at once: nothing is lost when the game is killed.
  if (!out_) {
    out_ = std::make_unique<RotatingFile>(file_, limit_, [](const std::string& reason) {
      Debug::Log("Analytics: " + reason + "; events of this run are not kept");
    });
  }
  // An indent of -1 keeps the object on one line, and the replace handler stops bad bytes in a
  // name from throwing.
  out_->Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace tf
