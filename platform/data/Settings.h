#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tf {

// A bad or missing setting, or a settings file that cannot be used. what() is one line that
// names the setting by its dotted path, e.g.
//   settings: "splash.time" must be a number from 0 to 60, got "abc"
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Validated access to the build settings (assets/settings.json, a JSON object).
//
// Getters take a dotted path ("splash.time") that walks nested objects, with array entries by
// index ("themes[2].fog", "promoCodes[17]"); a path with an empty part or a malformed index
// never matches, and a key holding a dot or a bracket cannot be reached. Each getter throws
// SettingsError when the setting is missing, of the wrong type or out of range; when a part of
// the path on the way is not an object, the message names that part. Bad values are shown as
// their JSON, cut to 40 characters. References returned stay valid until the next Merge.
class Settings {
 public:
  // No settings at all: an empty object.
  Settings() = default;

  // The running game's settings, as validated at start; empty when the run has none.
  static const Settings& Current();

  // Throws SettingsError when the file cannot be read, is not valid JSON or is not an object.
  static Settings Load(const std::filesystem::path& file);
  // The same from text already read; `where` starts every message ("settings: FILE").
  static Settings Parse(std::string_view text, std::string_view where);
  // Throws SettingsError when root is not an object.
  static Settings FromJson(nlohmann::json root);

  // Lays overrides over the settings: where both sides hold an object, members are merged one
  // by one, recursively; any other value (arrays and null included) replaces the old one.
  // Throws SettingsError, changing nothing, when overrides is not an object.
  void Merge(const nlohmann::json& overrides);

  // A number in [min, max].
  double Number(std::string_view path, double min, double max) const;
  // An integer-valued number (3 or 3.0) in [min, max].
  int Integer(std::string_view path, int min, int max) const;
  // Every text has a longest length in bytes: no setting needs more, and a file that holds
  // more is a mistake or an attack, refused before any rule reads it.
  static constexpr size_t kLongestText = 1024;
  static constexpr size_t kLongestUrl = 2048;

  // A non-empty string of at most `longest` bytes.
  std::string Text(std::string_view path, size_t longest = kLongestText) const;
  // A test of a whole string, written as a plain loop: a pattern engine that backtracks can
  // take for ever, or overflow its stack, on a long hostile text.
  using TextRule = bool (*)(std::string_view text);
  // A string of at most `longest` bytes that `rule` accepts; the message reads "must be
  // <describe>".
  std::string Text(std::string_view path, TextRule rule, std::string_view describe, size_t longest = kLongestText) const;
  // A string of at most kLongestUrl bytes starting with https:// or http://, with something
  // after it, and no space or control character anywhere.
  std::string Url(std::string_view path) const;
  bool Flag(std::string_view path) const;
  const nlohmann::json& Array(std::string_view path) const;
  const nlohmann::json& Section(std::string_view path) const;

  // True when the path leads to a value, null included. Never throws.
  bool Has(std::string_view path) const;

  const nlohmann::json& json() const { return root_; }

 private:
  explicit Settings(nlohmann::json root) : root_(std::move(root)) {}

  const nlohmann::json* Find(std::string_view path) const;
  const nlohmann::json& Require(std::string_view path) const;

  nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace tf
