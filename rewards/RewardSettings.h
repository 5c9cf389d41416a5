#pragma once
#include <string>

namespace tf {

class Settings;

// The reward programme's build settings: the address of the programme's document, which the
// update prompt's second control opens ("programmeDocumentUrl").
struct RewardSettings {
  std::string documentUrl;

  // Throws SettingsError naming the first bad setting.
  static RewardSettings Read(const Settings& settings);
  // The running game's; empty ones when its settings hold none (a test scene).
  static RewardSettings Current();
};

}  // namespace tf
