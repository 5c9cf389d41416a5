// The gem bar and the rewarded payout.
#include <string>

#include "monetization/MushIka.h"
#include "platform/data/Store.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Random.h"
#include "rewards/Coins.h"
#include "rewards/PayoutTable.h"
#include "rewards/PlayerManager.h"
#include "screens/ScreenControls.h"

namespace tf {
namespace {

void ShowPanels(const std::array<Ref<GameObject>, 5>& panels, bool payoutWaiting) {
  // Indices 2 to 4 make the left side true, so they show while a payout waits and 0 and 1 hide;
  // without one the two groups swap.
  for (size_t i = 0; i < panels.size(); ++i) screen::Show(panels[i], (i >= 2) == payoutWaiting);
}

}  // namespace

void PlayerManager::Retwii() {
  if (GameObject* object = GameObject::Find("ShMaha"))
    if (MushIka* adapter = object->GetComponent<MushIka>()) adapter->ShowRewardBasedAd();
}

// Counts the video and sets the pending payout; the balance stays unchanged until ComeSun adds um
// to it.
void PlayerManager::OpSun() {
  Store::SetInt("ShoDl", Coins::Add(Store::GetInt("ShoDl"), 1));
  // With 450,000 coins the first three rows hold and each draws, so the third decides: 400 to 699.
  // Bonus mode then replaces that with 1000 to 1499.
  um = PayoutTable::Draw({.balance = [] { return Store::GetInt("Blokin"); },
                          .figure = [](std::string_view key) { return Store::GetInt(key); },
                          .bonus = [] { return Store::GetInt("OpGG") == 1; },
                          .random = [](int low, int high) { return Random::Range(low, high); }});
  if (Text* label = ProminBlka.get()) label->text = std::to_string(um);
  ShowPanels(Blaika, /*payoutWaiting=*/true);
}

void PlayerManager::ComeSun() {
  Store::SetInt("Gm", 0);
  Store::SetFloat("GmSund", 0.0f);
  // Runs after the stored fill is cleared, so the bar drops to 0.
  if (Scrollbar* bar = Scrollbars.get()) bar->SetSize(Store::GetFloat("GmSund"));
  Store::SetInt("Blokin", Coins::Add(Store::GetInt("Blokin"), um));
  ShowBalance();
  ShowPanels(Blaika, /*payoutWaiting=*/false);
  screen::Show(butsund1, false);
  screen::Show(butsund2, false);
}

}  // namespace tf
