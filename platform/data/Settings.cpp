/*
 * Holds a JSON tree of settings and hands out values checked for type and range. Text from a file
 * or a string is parsed into a root that must be an object, and overrides can then be merged into
 * it. The typed getters reach their value through Require, which throws a SettingsError naming the
 * path at fault, while Find and Has answer without throwing. Lookups return pointers and
 * references into the tree, so these must not be kept across a Merge that replaces what they point
 * at.
 */
#include "platform/data/Settings.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/data/JsonReader.h"
#include "platform/services/Services.h"

namespace tf {
namespace {
using Json = nlohmann::json;

constexpr std::size_t kShownCharacters = 40;

// Counts UTF-8 characters, not bytes, so a cut never splits one.
std::string Cut(const std::string& text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes look like 10xxxxxx, so any other byte begins a character. The 41st such
    // byte triggers the cut, and a text of exactly 40 characters comes back whole.
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && characters++ == kShownCharacters) return text.substr(0, i) + "...";
  }
  return text;
}

// Invalid UTF-8 is replaced, because the default handler would throw while an error message is
// being built.
std::string Show(const Json& value) { return Cut(value.dump(-1, ' ', false, Json::error_handler_t::replace)); }

std::string ShowNumber(double value) {
  char buffer[32];
  // Gives the shortest form that reads back as the same double, such as 0.5, and does not depend
  // on the locale.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

SettingsError Wrong(std::string_view path, std::string_view expected, const Json& value) {
  return SettingsError("settings: \"" + std::string(path) + "\" must be " + std::string(expected) + ", got " +
                       Show(value));
}

SettingsError Missing(std::string_view path) {
  return SettingsError("settings: \"" + std::string(path) + "\" is missing");
}

// nlohmann says "[json.exception.parse_error.101] parse error at line 3, column 5: ..."; keep from "line".
std::string ParseErrorDetail(const Json::parse_error& error) {
  std::string_view what = error.what();
  // Adding 3 skips "at " and keeps "line ...".
  if (auto at = what.find("at line "); at != std::string_view::npos) return std::string(what.substr(at + 3));
  if (auto tag = what.find("] "); tag != std::string_view::npos) return std::string(what.substr(tag + 2));
  return std::string(what);
}

// One step of a setting's path: a member of an object, or an entry of an array ("[3]").
struct PathStep {
  std::string_view prefix;  // the path before this step, for messages
  std::string_view key;     // the member's name; empty for an entry
  std::optional<std::size_t> index;
};

// The steps of "sound.m_LoopSound[0].clipName"; nullopt for a path that can name nothing (an
// empty member name, an index that is not a plain number).
std::optional<std::vector<PathStep>> StepsOf(std::string_view path) {
  // The steps hold views into the path, so they are valid only while the caller's text lives. For
  // "sound.m_LoopSound[0].clipName" they are sound, m_LoopSound, entry 0 and clipName, with the
  // prefixes "", "sound", "sound.m_LoopSound" and "sound.m_LoopSound[0]".
  std::vector<PathStep> steps;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = path.find_first_of(".[", at);
    const std::string_view key = path.substr(at, (end == std::string_view::npos ? path.size() : end) - at);
    // This also refuses an empty path, a doubled dot and a trailing dot, since each leaves an
    // empty name here.
    if (key.empty()) return std::nullopt;
    // The prefix stops one character early to leave out the dot before this name.
    steps.push_back({path.substr(0, at == 0 ? 0 : at - 1), key, std::nullopt});
    at = end;
    while (at != std::string_view::npos && path[at] == '[') {
      const std::size_t close = path.find(']', at);
      if (close == std::string_view::npos || close == at + 1) return std::nullopt;
      std::size_t index = 0;
      const auto digits = path.substr(at + 1, close - at - 1);
      const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      // Parsing into an unsigned type refuses a sign, the end check refuses "3x", and the error
      // code catches an index too large for size_t.
      if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) return std::nullopt;
      steps.push_back({path.substr(0, at), {}, index});
      // npos marks the end of the path; otherwise the loop goes on, so "a[1][2]" gives two entry
      // steps in a row.
      at = close + 1 < path.size() ? close + 1 : std::string_view::npos;
    }
    if (at == std::string_view::npos) return steps;
    // After a closing bracket only another bracket or a dot may follow, so "a[0]b" names nothing.
    if (path[at] != '.') return std::nullopt;
    ++at;
  }
}

void DeepMerge(Json& target, const Json& overrides) {
  // Only two objects are merged member by member; anything else, arrays and null included,
  // replaces the old value whole. Merging {"a":{"b":3}} into {"a":{"b":1,"c":2}} gives
  // {"a":{"b":3,"c":2}}.
  if (!target.is_object() || !overrides.is_object()) {
    target = overrides;
    return;
  }
  // Indexing adds a missing member as null, which the call then replaces with the override.
  for (const auto& [key, value] : overrides.items()) DeepMerge(target[key], value);
}

bool InRange(const Json& value, int min, int max) {
  // The JSON library keeps non-negative integers it parses as unsigned, so they are compared as
  // such. Signs are tested before the casts, because a negative bound would turn into a huge
  // unsigned number.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    return max >= 0 && u <= static_cast<std::uint64_t>(max) && (min <= 0 || u >= static_cast<std::uint64_t>(min));
  }
  if (value.is_number_integer()) {
    const auto i = value.get<std::int64_t>();
    return i >= min && i <= max;
  }
  const auto d = value.get<double>();
  // A number written with a fraction or an exponent counts when its value is whole: 3.0 passes and
  // 3.5 does not.
  return std::isfinite(d) && std::trunc(d) == d && d >= min && d <= max;
}

std::string AtMost(size_t longest) { return "a text of at most " + std::to_string(longest) + " bytes"; }

bool IsUrl(const std::string& text) {
  std::size_t scheme = 0;
  if (text.starts_with("https://")) {
    scheme = 8;
  } else if (text.starts_with("http://")) {
    scheme = 7;
  } else {
    return false;
  }
  // A bare scheme with nothing after it is no URL.
  if (text.size() == scheme) return false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Refuses spaces, control characters and DEL; bytes of non-ASCII characters pass.
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}
}  // namespace

const Settings& Settings::Current() {
  // Built once and kept for the whole run, so the returned reference stays valid when there are no
  // services settings.
  static const Settings kNone;
  const Services& services = Services::Current();
  return services.settings ? *services.settings : kNone;
}

Settings Settings::Load(const std::filesystem::path& file) {
  const std::string where = "settings: " + file.string();
  std::error_code ignored;
  // Not a FIFO or a device, which could block the start for ever or never end.
  if (std::filesystem::exists(file, ignored) && !std::filesystem::is_regular_file(file, ignored)) {
    // A path that does not exist skips this check and is reported by the failed open below.
    throw SettingsError(where + " cannot be read: not a regular file");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in || std::filesystem::is_directory(file, ignored)) throw SettingsError(where + " cannot be read");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A read error part way would otherwise leave a cut text, reported as bad JSON rather than as an
  // unreadable file.
  if (in.bad()) throw SettingsError(where + " cannot be read");
  return Parse(text, where);
}

Settings Settings::Parse(std::string_view text, std::string_view where) {
  Json root;
  try {
    // Both kinds of failure become a SettingsError that starts with `where`, so callers handle one
    // type and the message names the source.
    root = JsonReader::Parse(text);
  } catch (const Json::parse_error& error) {
    throw SettingsError(std::string(where) + " is not valid JSON (" + ParseErrorDetail(error) + ")");
  } catch (const JsonLimitError& error) {
    throw SettingsError(std::string(where) + " cannot be used: " + error.what());
  }
  if (!root.is_object()) throw SettingsError(std::string(where) + " must hold a JSON object, got " + Show(root));
  return Settings(std::move(root));
}

Settings Settings::FromJson(Json root) {
  if (!root.is_object()) throw SettingsError("settings: the top level must be a JSON object, got " + Show(root));
  return Settings(std::move(root));
}

void Settings::Merge(const Json& overrides) {
  if (!overrides.is_object()) throw SettingsError("settings: overrides must be a JSON object, got " + Show(overrides));
  // The root stays an object, since both sides are objects here; the lookups count on that for
  // their first step.
  DeepMerge(root_, overrides);
}

const Json* Settings::Find(std::string_view path) const {
  const auto steps = StepsOf(path);
  // A malformed path, a missing member and a step into the wrong type all give null. A setting
  // whose value is JSON null is still found, so Has is true for it.
  if (!steps) return nullptr;
  const Json* node = &root_;
  for (const PathStep& step : *steps) {
    if (step.index) {
      if (!node->is_array() || *step.index >= node->size()) return nullptr;
      node = &(*node)[*step.index];
      continue;
    }
    if (!node->is_object()) return nullptr;
    auto member = node->find(step.key);
    if (member == node->end()) return nullptr;
    node = &*member;
  }
  return node;
}

const Json& Settings::Require(std::string_view path) const {
  const auto steps = StepsOf(path);
  if (!steps) throw Missing(path);
  const Json* node = &root_;
  for (const PathStep& step : *steps) {
    if (step.index) {
      // The error names the part of the path that has the wrong type, not the whole path: asking
      // for "sound.volume" when sound is 5 says that "sound" must be an object, got 5.
      if (!node->is_array()) throw Wrong(step.prefix, "an array", *node);
      // An index past the end counts as missing, just like an absent member.
      if (*step.index >= node->size()) throw Missing(path);
      node = &(*node)[*step.index];
      continue;
    }
    if (!node->is_object()) throw Wrong(step.prefix, "an object", *node);
    auto member = node->find(step.key);
    if (member == node->end()) throw Missing(path);
    node = &*member;
  }
  return *node;
}

bool Settings::Has(std::string_view path) const { return Find(path) != nullptr; }

double Settings::Number(std::string_view path, double min, double max) const {
  const Json& value = Require(path);
  // Both bounds are included, and integers are accepted as well as fractions.
  if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
    throw Wrong(path, "a number from " + ShowNumber(min) + " to " + ShowNumber(max), value);
  }
  return value.get<double>();
}

int Settings::Integer(std::string_view path, int min, int max) const {
  const Json& value = Require(path);
  if (!value.is_number() || !InRange(value, min, max)) {
    throw Wrong(path, "an integer from " + std::to_string(min) + " to " + std::to_string(max), value);
  }
  // The range check has already shown that the value is whole and fits an int, so the conversion
  // loses nothing.
  return value.get<int>();
}

std::string Settings::Text(std::string_view path, size_t longest) const {
  const Json& value = Require(path);
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) throw Wrong(path, "a non-empty string", value);
  // The limit counts bytes, so a text with non-ASCII characters reaches it with fewer characters.
  if (value.get_ref<const std::string&>().size() > longest) throw Wrong(path, AtMost(longest), value);
  return value.get<std::string>();
}

std::string Settings::Text(std::string_view path, TextRule rule, std::string_view describe, size_t longest) const {
  const Json& value = Require(path);
  // The length is checked first, so the rule never runs on an overlong text. An empty text is not
  // refused here; the rule decides.
  if (value.is_string() && value.get_ref<const std::string&>().size() > longest) throw Wrong(path, AtMost(longest), value);
  if (!value.is_string() || !rule(value.get_ref<const std::string&>())) throw Wrong(path, describe, value);
  return value.get<std::string>();
}

std::string Settings::Url(std::string_view path) const {
  const Json& value = Require(path);
  if (value.is_string() && value.get_ref<const std::string&>().size() > kLongestUrl) throw Wrong(path, AtMost(kLongestUrl), value);
  // A value that is not a string skips the length check and gets the same message as a malformed
  // URL.
  if (!value.is_string() || !IsUrl(value.get_ref<const std::string&>())) {
    throw Wrong(path, "a URL starting with https:// or http://, without spaces", value);
  }
  return value.get<std::string>();
}

bool Settings::Flag(std::string_view path) const {
  const Json& value = Require(path);
  // Only JSON booleans count: 0, 1 and "true" are refused.
  if (!value.is_boolean()) throw Wrong(path, "true or false", value);
  return value.get<bool>();
}

const Json& Settings::Array(std::string_view path) const {
  const Json& value = Require(path);
  // An empty array passes, and its entries are not checked here.
  if (!value.is_array()) throw Wrong(path, "an array", value);
  return value;
}

const Json& Settings::Section(std::string_view path) const {
  const Json& value = Require(path);
  if (!value.is_object()) throw Wrong(path, "an object", value);
  return value;
}

}  // namespace tf
