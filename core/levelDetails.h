#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// One level file: {"level": ["row 0", "row 1", ...]}. Every character of a row is a cell:
// '1' the start tile, '0' a tile with a gem, anything else empty.
struct levelDetails {
  std::optional<std::vector<std::string>> level;  // absent in the file: no array

  // Nothing for text that is not JSON, not an object, or whose "level" is not an array of
  // strings; a record without "level" keeps `level` empty.
  static std::optional<levelDetails> FromJson(std::string_view text);
  // Compact JSON, the same shape as a level file.
  std::string ToJson() const;
};

}  // namespace tf
