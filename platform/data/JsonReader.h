#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tf {

// JSON from outside the game that parses but cannot be used safely: nested deeper than the game
// ever nests, or a number past the range of a double. what() is a phrase such as
//   nested deeper than 64 levels at "steps[0].into"
// naming the place by its dotted path, as the settings and the scenarios name their fields.
struct JsonLimitError : std::runtime_error {
  JsonLimitError(std::string place, std::string what)
      : std::runtime_error(what + (place.empty() ? "" : " at \"" + place + "\"")), path(std::move(place)), problem(std::move(what)) {}
  std::string path;     // "" for the top level
  std::string problem;  // what() without the place
};

// Parses every JSON text the game reads from files, scenarios, stores and servers. Nothing the
// game reads nests more than a few levels, and code that walks a value (merging settings,
// writing it back out) recurses, so a text nested past kDeepest is refused before it is built.
class JsonReader {
 public:
  static constexpr int kDeepest = 64;

  // Throws nlohmann::json::parse_error for text that is not JSON (as json::parse does) and
  // JsonLimitError for the limits above.
  static nlohmann::json Parse(std::string_view text);
  // Nothing for text that is not JSON or passes a limit.
  static std::optional<nlohmann::json> TryParse(std::string_view text);
};

}  // namespace tf
