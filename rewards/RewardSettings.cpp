#include "rewards/RewardSettings.h"

#include "platform/data/Settings.h"

namespace tf {

RewardSettings RewardSettings::Read(const Settings& settings) {
  RewardSettings rewards;
  rewards.documentUrl = settings.Url("programmeDocumentUrl");
  return rewards;
}

RewardSettings RewardSettings::Current() {
  const Settings& settings = Settings::Current();
  return settings.Has("programmeDocumentUrl") ? Read(settings) : RewardSettings{};
}

}  // namespace tf
