/*
 * Registers methods of the reward programme and of the loading screen under text names, so that
 * they can be called by name. Methods sharing one signature go through a loop, the others are
 * added one by one. The names are plain strings: renaming a method leaves its registered name as
 * it was. Some calls rest on earlier ones: chelShop requests nothing until Opshak has chosen
 * option 1 to 3, and Send posts nothing until sfotka has prepared a request.
 */
#include "rewards/RewardOperations.h"

#include <utility>

#include "platform/scene/Operations.h"
#include "rewards/PlayerManager.h"
#include "rewards/Shpelk.h"

namespace tf {

void AddRewardOperations(Operations& operations) {
  // The braced list becomes one std::initializer_list, so each pair needs the same type: a C
  // string and a pointer to a PlayerManager method that takes nothing and returns void. Another
  // signature here would not compile.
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
           std::pair{"PlayerManager.OpenSetPm", &PlayerManager::OpenSetPm},
           std::pair{"PlayerManager.SmChe", &PlayerManager::SmChe},
           std::pair{"PlayerManager.OpSeng", &PlayerManager::OpSeng},
           std::pair{"PlayerManager.kisal", &PlayerManager::kisal},
           std::pair{"PlayerManager.chelShop", &PlayerManager::chelShop},
           std::pair{"PlayerManager.sfotka", &PlayerManager::sfotka},
           std::pair{"PlayerManager.Send", &PlayerManager::Send},
           std::pair{"PlayerManager.ClosThem1", &PlayerManager::ClosThem1},
           std::pair{"PlayerManager.ClosThem2", &PlayerManager::ClosThem2},
           std::pair{"PlayerManager.ClosThem3", &PlayerManager::ClosThem3},
           std::pair{"PlayerManager.Closemmh", &PlayerManager::Closemmh},
           std::pair{"PlayerManager.OpSti", &PlayerManager::OpSti},
           std::pair{"PlayerManager.Pend", &PlayerManager::Pend},
           std::pair{"PlayerManager.Yheh", &PlayerManager::Yheh},
           std::pair{"PlayerManager.Pakij", &PlayerManager::Pakij},
           std::pair{"PlayerManager.GoYehs", &PlayerManager::GoYehs},
           std::pair{"PlayerManager.CopTi", &PlayerManager::CopTi},
       }) {
    operations.Add(name, operation);
  }
  // Opshak and OpWhak take an int, Post and Shost return a Routine, and Sjki belongs to another
  // class, so they cannot join the list above.
  operations.Add("PlayerManager.Opshak", &PlayerManager::Opshak);
  operations.Add("PlayerManager.OpWhak", &PlayerManager::OpWhak);
  operations.Add("PlayerManager.Tataki", &PlayerManager::Tataki);
  operations.Add("PlayerManager.Post", &PlayerManager::Post);
  operations.Add("PlayerManager.Shost", &PlayerManager::Shost);
  operations.Add("Shpelk.Sjki", &Shpelk::Sjki);
}

}  // namespace tf
