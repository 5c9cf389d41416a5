/*
 * Loads the reward programme's settings as one group, all or none.
 */
#include "rewards/RewardSettings.h"

#include "platform/data/Settings.h"
#include "rewards/PromoTable.h"

namespace tf {

RewardSettings RewardSettings::Read(const Settings& settings) {
  RewardSettings rewards;
  rewards.documentUrl = settings.Url("programmeDocumentUrl");
  const size_t codes = settings.Array("promoCodes").size();
  // PromoTable values a code by its position, so a missing or extra entry would shift the later
  // codes onto wrong amounts.
  if (codes != PromoTable::kEntries)
    throw SettingsError("settings: \"promoCodes\" must hold " + std::to_string(PromoTable::kEntries) + " codes, got " +
                        std::to_string(codes));
  for (size_t i = 0; i < codes; ++i) rewards.promoCodes.push_back(settings.Text("promoCodes[" + std::to_string(i) + "]"));
  // Exactly four letters a to z: "abcd" passes, "Abcd" and "abc" do not.
  rewards.bonusCode = settings.Text(
      "bonusCode", [](std::string_view text) { return text.size() == 4 && text.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == text.npos; },
      "four small Latin letters");
  rewards.withdrawalFormUrl = settings.Url("withdrawalFormUrl");
  rewards.taskFormUrl = settings.Url("taskFormUrl");
  return rewards;
}

RewardSettings RewardSettings::Current() {
  const Settings& settings = Settings::Current();
  // The document address stands for the whole group: once it is present, the other settings are
  // required too.
  return settings.Has("programmeDocumentUrl") ? Read(settings) : RewardSettings{};
}

}  // namespace tf
