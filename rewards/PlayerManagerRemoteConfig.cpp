// The remote configuration, the programme's language and the player's identity.
#include <string>

#include "platform/data/Store.h"
#include "platform/services/Application.h"
#include "platform/services/Random.h"
#include "platform/services/RemoteConfig.h"
#include "rewards/PlayerIdentity.h"
#include "rewards/PlayerManager.h"
#include "rewards/ProgrammeLanguage.h"
#include "rewards/RewardSettings.h"
#include "screens/ScreenControls.h"

namespace tf {
namespace {

constexpr float kRetryNotice = 1.0f;      // seconds from a failed fetch to the panel
constexpr float kRetryFetch = 0.1f;       // seconds from the panel to the next fetch
constexpr float kPhraseDelay = 1.0f;      // seconds from a successful fetch to the phrase
constexpr float kFirstRunDelay = 2.0f;    // seconds before the first-run set-up is stored

}  // namespace

// Reads the stored switches rather than the fetched ones, so the last successful answer still
// counts when a fetch fails.
bool PlayerManager::ProgrammeOn() {
  return Store::GetInt("Moo1") == 1 && Store::GetInt("Moo2") == 1 && Store::GetInt("Moo3") == 1;
}

void PlayerManager::SEmen() {
  // Added ahead of OnConfigFetched, which calls ProgrammeOn and so needs the switches this handler
  // stores.
  RemoteConfig::FetchCompleted().Add(&PlayerManager::StoreConfiguration);
  RemoteConfig::FetchCompleted().Add(this, &PlayerManager::OnConfigFetched);
  RemoteConfig::Fetch(RemoteConfig::UserAttributes{}, RemoteConfig::AppAttributes{});
}

// The retry only fetches: the handlers added in SEmen take its answer too, and adding them here
// would register them twice.
void PlayerManager::SEyo() { RemoteConfig::Fetch(RemoteConfig::UserAttributes{}, RemoteConfig::AppAttributes{}); }

void PlayerManager::StoreConfiguration(RemoteConfigResponse response) {
  // A failed fetch leaves the earlier stored configuration untouched.
  if (!response.success()) return;
  Store::SetInt("Moo1", RemoteConfig::GetInt("Mood", 0));
  Store::SetInt("Moo2", RemoteConfig::GetInt("UpMik", 0));
  Store::SetInt("Moo3", RemoteConfig::GetInt("Mood2", 0));
  for (int i = 1; i <= 5; ++i)
    Store::SetString("B" + std::to_string(i), RemoteConfig::GetString("Smeh" + std::to_string(i), ""));
  // The last three entries repeat x3 to x5, so i = 5 stores x3 under "ha6" and i = 6 stores x4
  // under "ha7", the last key PayoutTable reads.
  const char* figures[] = {"x1", "x2", "x3", "x4", "x5", "x3", "x4", "x5"};
  for (int i = 0; i < 8; ++i) Store::SetInt("ha" + std::to_string(i + 1), RemoteConfig::GetInt(figures[i], 0));
}

void PlayerManager::OnConfigFetched(RemoteConfigResponse response) {
  if (!response.success()) {
    Enter1 = 1;
    // Starts the retry cycle: EnhtCh shows the panel after 1 second and SEyo fetches 0.1 seconds
    // later; another failure comes back here, until a fetch succeeds.
    Invoke("EnhtCh", &PlayerManager::EnhtCh, kRetryNotice);
    return;
  }
  screen::Show(NoEnth, false);
  // Makes an EnhtCh still waiting from an earlier failure return without showing the panel.
  Enter1 = 0;
  gimar = RemoteConfig::GetInt("Update", 0);
  gikil = RemoteConfig::GetInt("UpMik", 0);
  MoodOnr = RemoteConfig::GetInt("Mood2", 0);
  const std::string updateTo = RemoteConfig::GetString("UpdateTo", "");
  Invoke("Yheh", &PlayerManager::Yheh, kPhraseDelay);
  Themkl();
  if (ProgrammeOn()) {
    SImKoo();
    if (Store::GetInt("Tok") == 0) screen::Show(Tis1, true);
  }
  // Compares the version texts for equality only, so any difference shows the prompt. Unless gimar
  // is 1, the prompt is left as it is.
  if (gimar == 1) screen::Show(IpThe, Application::Version() != updateTo);
}

void PlayerManager::EnhtCh() {
  if (Enter1 != 1) return;
  screen::Show(NoEnth, true);
  Invoke("SEyo", &PlayerManager::SEyo, kRetryFetch);
}

void PlayerManager::Themkl() {
  // "Theb" is set by Tataki only after its delay, so another successful fetch before then passes
  // this test again; ff adds nothing the second time.
  if (Store::GetInt("Theb") != 0) return;
  Store::SetInt("Lanka", ProgrammeLanguage::ForSystemLanguage(Application::SystemLanguage()));
  ff();
  StartCoroutine(Tataki());
}

void PlayerManager::ff() {
  // Clk counts characters because ggd grows by bytes: a Cyrillic letter takes two in UTF-8, so
  // ggd.size() would pass 41 too early.
  while (Clk < PlayerIdentity::kLength) {
    ggd += sybmols[static_cast<size_t>(Random::Range(0, static_cast<int>(sybmols.size())))];
    ++Clk;
  }
}

Routine PlayerManager::Tataki() {
  co_await WaitForSeconds{kFirstRunDelay};
  Store::SetInt("Theb", 1);
  Store::SetString("playerNameg", ggd);
  Store::SetString("Timed", Application::DateTimeText());
}

void PlayerManager::SImKoo() {
  if (Store::GetInt("ShPr2") == 0) screen::Show(rolo, true);
  Store::SetInt("ShPr2", 1);
}

void PlayerManager::uiUp() { Application::OpenURL(Application::StorePageUrl()); }

void PlayerManager::uiUpth() { Application::OpenURL(RewardSettings::Current().documentUrl); }

}  // namespace tf
