#include "rewards/RewardOperations.h"

#include <utility>

#include "platform/scene/Operations.h"
#include "rewards/PlayerManager.h"
#include "rewards/Shpelk.h"

namespace tf {

void AddRewardOperations(Operations& operations) {
  for (const auto& [name, operation] : {
           std::pair{"PlayerManager.Retwii", &PlayerManager::Retwii},
           std::pair{"PlayerManager.OpSun", &PlayerManager::OpSun},
           std::pair{"PlayerManager.ComeSun", &PlayerManager::ComeSun},
           std::pair{"PlayerManager.SEmen", &PlayerManager::SEmen},
           std::pair{"PlayerManager.SEyo", &PlayerManager::SEyo},
           std::pair{"PlayerManager.EnhtCh", &PlayerManager::EnhtCh},
           std::pair{"PlayerManager.Themkl", &PlayerManager::Themkl},
           std::pair{"PlayerManager.ff", &PlayerManager::ff},
           std::pair{"PlayerManager.SImKoo", &PlayerManager::SImKoo},
           std::pair{"PlayerManager.uiUp", &PlayerManager::uiUp},
           std::pair{"PlayerManager.uiUpth", &PlayerManager::uiUpth},
           std::pair{"PlayerManager.Yheh", &PlayerManager::Yheh},
       }) {
    operations.Add(name, operation);
  }
  operations.Add("PlayerManager.Tataki", &PlayerManager::Tataki);
  operations.Add("Shpelk.Sjki", &Shpelk::Sjki);
}

}  // namespace tf
