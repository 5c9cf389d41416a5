/*
 * Keeps the last good configuration object and answers typed reads from it. Fetch asks the source
 * and hands its answer to Arrive, which parses the text, replaces the object only on success and
 * then fires fetchCompleted. The reads check the stored value's type and range themselves, so a
 * bad value turns into the caller's default.
 */
#include "platform/services/RemoteConfigService.h"

#include "platform/data/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/services/OutsideEvents.h"
#include "platform/services/Services.h"

namespace tf {

RemoteConfigService::RemoteConfigService(std::unique_ptr<RemoteConfigSource> source) : source_(std::move(source)) {}

RemoteConfigService::~RemoteConfigService() { *alive_ = false; }

void RemoteConfigService::SetSource(std::unique_ptr<RemoteConfigSource> source) { source_ = std::move(source); }

void RemoteConfigService::Fetch(const UserAttributes&, const AppAttributes&) {
  OutsideEvents::Note(EventKind::kRemoteFetch);
  if (!source_) return;
  std::weak_ptr<bool> alive = alive_;
  // This form of Then has no owner to check, so the callback tests the flag before it touches the
  // service. An answer that is ready already runs it inside Fetch.
  source_->Request().Then([this, alive](const RemoteConfigAnswer& answer) {
    if (const auto live = alive.lock(); live && *live) Arrive(answer);
  });
}

void RemoteConfigService::Arrive(const RemoteConfigAnswer& answer) {
  RemoteConfigResponse response{answer.status, answer.detail};
  if (response.success()) {
    std::optional<nlohmann::json> parsed;
    // Serves both for text that does not parse and for valid JSON of another kind, such as [1];
    // only a limit error replaces it.
    std::string problem = "the configuration is not a JSON object";
    try {
      parsed = JsonReader::Parse(answer.body);
    } catch (const JsonLimitError& error) {
      problem = std::string("the configuration holds ") + error.what();
    } catch (const nlohmann::json::exception&) {
    }
    if (parsed && parsed->is_object()) {
      // The whole object is replaced, so a key absent from the new answer reads as its default
      // again.
      config_ = std::move(*parsed);
    } else {
      response = {RemoteConfigResponse::Status::BadAnswer, problem};
    }
  }
  // Fired after config_ is updated, so handlers can read the new values.
  fetchCompleted.Fire(response);
}

int RemoteConfigService::GetInt(std::string_view key, int defaultValue) const {
  const auto it = config_.find(key);
  if (it == config_.end() || !it->is_number()) return defaultValue;
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Must come before the signed test, which is true for unsigned numbers too: 18446744073709551615
  // read as a signed value would become -1 and pass the range check.
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    return value <= static_cast<std::uint64_t>(kMax) ? static_cast<int>(value) : defaultValue;
  }
  if (it->is_number_integer()) {
    const auto value = it->get<std::int64_t>();
    return value >= kMin && value <= kMax ? static_cast<int>(value) : defaultValue;
  }
  const double value = it->get<double>();
  // The range is checked before the cast, because converting a double that does not fit an int is
  // undefined. 5.0 gives 5, while 5.5 gives the default.
  if (!(value >= kMin && value <= kMax) || std::trunc(value) != value) return defaultValue;  // NaN fails too
  return static_cast<int>(value);
}

std::string RemoteConfigService::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = config_.find(key);
  if (it == config_.end() || !it->is_string()) return std::string(defaultValue);
  return it->get<std::string>();
}

}  // namespace tf
