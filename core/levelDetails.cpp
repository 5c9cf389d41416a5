/*
 * Converts a level file's JSON to a levelDetails record and back, rejecting malformed input as a
 * whole.
 */
#include "core/levelDetails.h"

#include <nlohmann/json.hpp>

#include "platform/data/JsonReader.h"

namespace tf {

std::optional<levelDetails> levelDetails::FromJson(std::string_view text) {
  const std::optional<nlohmann::json> parsed = JsonReader::TryParse(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const nlohmann::json& json = *parsed;
  levelDetails details;
  const auto it = json.find("level");
  // A missing or null "level" is a valid record without rows, not a failure.
  if (it == json.end() || it->is_null()) return details;
  if (!it->is_array()) return std::nullopt;
  std::vector<std::string> rows;
  for (const auto& row : *it) {
    // One bad row discards everything: ["10", 5] yields nothing, not one row.
    if (!row.is_string()) return std::nullopt;
    rows.push_back(row.get<std::string>());
  }
  details.level = std::move(rows);
  return details;
}

std::string levelDetails::ToJson() const {
  nlohmann::json json = nlohmann::json::object();
  // An absent level is written as [], so reading it back gives an empty list.
  json["level"] = level.value_or(std::vector<std::string>{});
  return json.dump();
}

}  // namespace tf
