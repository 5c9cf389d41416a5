#pragma once
#include <string>
#include <vector>

namespace tf {

class Settings;

// The reward programme's build settings: the address of the programme's document, which the
// update prompt's second control opens ("programmeDocumentUrl"); the promo table
// ("promoCodes", 208 codes) and the bonus mode's code word ("bonusCode", four small Latin
// letters); the addresses the withdrawal and task forms are posted to ("withdrawalFormUrl",
// "taskFormUrl").
struct RewardSettings {
  std::string documentUrl;
  std::vector<std::string> promoCodes;
  std::string bonusCode;
  std::string withdrawalFormUrl;
  std::string taskFormUrl;

  // Throws SettingsError naming the first bad setting.
  static RewardSettings Read(const Settings& settings);
  // The running game's; empty ones when its settings hold none (a test scene).
  static RewardSettings Current();
};

}  // namespace tf
