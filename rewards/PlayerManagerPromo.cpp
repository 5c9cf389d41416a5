// Promo codes and the bonus mode.
#include "platform/data/Store.h"
#include "platform/services/Debug.h"
#include "rewards/BonusCode.h"
#include "rewards/Coins.h"
#include "rewards/PlayerManager.h"
#include "rewards/PromoTable.h"
#include "screens/ScreenControls.h"

namespace tf {
namespace {

constexpr int kRevealTaps = 15;
constexpr int kBonusTapCoins = 44689;

// A field the scene did not set counts as an empty text.
std::string TextOf(const Ref<InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace

void PlayerManager::OpenSetPm() {
  if (ProgrammeOn()) {
    Debug::Log(";a;a;a;a");
    if (Store::GetInt("ShPr1") == 0) screen::Show(ShProm, true);
    // Two calls of OpSun reach this count, and kisal reaches it at once by adding 2.
    if (Store::GetInt("ShoDl") >= 2) screen::Show(Shploi1, true);
  }
  // Stands outside the programme check, so a reported task shows these even while the programme is
  // off.
  if (Store::GetInt("Tok") == 1) {
    screen::Show(Tigj3, true);
    screen::Show(Tigj2, true);
    screen::Show(Tigj1, true);
  }
}

void PlayerManager::SmChe() {
  const int amount = PromoTable::Amount(Spopm, TextOf(ShInp));
  // An amount of 0 changes nothing and leaves the panels as they are, so another code can be
  // entered.
  if (amount == 0) return;
  Store::SetInt("Blokin", Coins::Add(Store::GetInt("Blokin"), amount));
  ShowBalance();
  screen::Show(ShProm, false);
  screen::Show(ShProm1, false);
  // Keeps OpenSetPm from showing ShProm again; kisal sets the same mark.
  Store::SetInt("ShPr1", 1);
}

void PlayerManager::OpSeng() {
  if (Store::GetInt("OpGG") == 0) {
    // Counted in this component, not in the store: the 15th tap shows the panel, and a new
    // component starts from 0.
    ++vok;
    if (vok >= kRevealTaps) screen::Show(jek, true);
  }
  // Once the mode is on, each call adds kBonusTapCoins, saturating at the largest integer.
  if (Store::GetInt("OpGG") == 1) {
    Store::SetInt("Blokin", Coins::Add(Store::GetInt("Blokin"), kBonusTapCoins));
    ShowBalance();
  }
}

void PlayerManager::kisal() {
  // A scene built without the settings has no code word, and then no text turns the mode on.
  if (bonusWord.empty() || !BonusCode(bonusWord).Accepts(TextOf(kek))) return;
  Store::SetInt("OpGG", 1);
  screen::Show(jek, false);
  Store::SetInt("ShPr1", 1);
  Store::SetInt("ShoDl", Coins::Add(Store::GetInt("ShoDl"), 2));
}

}  // namespace tf
