#pragma once
#include <string>
#include <string_view>

namespace tf {

// The game's way to its saved settings and progress: the running game's KeyValueStore (see
// KeyValueStore.h for kinds, defaults and durability). A key never written reads the default.
class Store {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
};

}  // namespace tf
