#pragma once
#include <string>
#include <vector>

namespace tf {

class Settings;

// The advertising adapter's build settings (section "ads"): the application key the SDK knows
// the game by (9 lowercase hexadecimal characters) and its ad units, in the order rewarded
// video, interstitial, banner.
struct AdSettings {
  std::string appKey;
  std::vector<std::string> units;

  // Throws SettingsError naming the first bad setting.
  static AdSettings Read(const Settings& settings);
  // The running game's; empty ones when its settings hold none (a test scene).
  static AdSettings Current();
};

}  // namespace tf
