// The game-scene start of the reward programme.
#include <string>

#include "monetization/MushIka.h"
#include "platform/base/SaturatingAdd.h"
#include "platform/data/Store.h"
#include "platform/scene/GameObject.h"
#include "rewards/PlayerManager.h"
#include "screens/ScreenControls.h"

namespace tf {
namespace {

// The advertising adapter on its surviving object, when the run has one.
MushIka* Adapter() {
  GameObject* object = GameObject::Find("ShMaha");
  return object ? object->GetComponent<MushIka>() : nullptr;
}

}  // namespace

void PlayerManager::Start() {
  if (MushIka* adapter = Adapter()) adapter->FinSem();  // fetches the configuration once a run
  vok = 0;
  // Every third start asks for an interstitial, counted across runs.
  Store::SetInt("InterThem", SaturatingAdd(Store::GetInt("InterThem"), 1));
  if (Store::GetInt("InterThem") >= 3) {
    Store::SetInt("InterThem", 0);
    Store::SetInt("ShoKo", SaturatingAdd(Store::GetInt("ShoKo"), 1));
    if (MushIka* adapter = Adapter()) adapter->ShowInter();
  }
  ShowBalance();
  gims = 0;
  bargm = 0.0f;
  if (Scrollbar* bar = Scrollbars.get()) bar->SetSize(Store::GetFloat("GmSund"));
  if (Store::GetInt("Gm") >= kClaimGems) {
    screen::Show(butsund1, true);
    screen::Show(butsund2, true);
  }
  ShowBalance();
}

void PlayerManager::ShowBalance() {
  if (Text* label = Blka.get()) label->text = std::to_string(Store::GetInt("Blokin"));
}

}  // namespace tf
