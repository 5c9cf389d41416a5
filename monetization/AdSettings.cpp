/*
 * Reads and checks the advertising section of the build settings. Current first looks for the
 * section and hands over to Read only when it exists, so a missing section gives empty values
 * while a faulty one throws.
 */
#include "monetization/AdSettings.h"

#include "platform/data/Settings.h"

namespace tf {
namespace {

constexpr size_t kKeyLength = 9;
constexpr size_t kUnits = 3;

bool IsAppKey(const std::string& key) {
  if (key.size() != kKeyLength) return false;
  // Uppercase digits fail too: "A" is refused where "a" passes.
  for (char c : key)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

AdSettings AdSettings::Read(const Settings& settings) {
  AdSettings ads;
  ads.appKey = settings.Text("ads.appKey");
  if (!IsAppKey(ads.appKey))
    throw SettingsError("settings: \"ads.appKey\" must be 9 lowercase hexadecimal characters, got \"" + ads.appKey + "\"");
  // Checking the count first means the loop below asks only for indices 0 to 2, which exist.
  if (settings.Array("ads.units").size() != kUnits)
    throw SettingsError("settings: \"ads.units\" must list 3 ad units: rewarded video, interstitial, banner");
  for (size_t i = 0; i < kUnits; ++i) ads.units.push_back(settings.Text("ads.units[" + std::to_string(i) + "]"));
  return ads;
}

AdSettings AdSettings::Current() {
  const Settings& settings = Settings::Current();
  return settings.Has("ads") ? Read(settings) : AdSettings{};
}

}  // namespace tf
