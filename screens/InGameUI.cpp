/*
 * Runs the game scene's screen layer around the stored "Level", a zero-based index. Awake reads it
 * to set up the label and the panels; later changes write the store and restart the scene, so the
 * new level is picked up by the next Awake and not by updating the screen in place. Level
 * completion and rewards arrive as events, which are received only between OnEnable and OnDisable.
 */
#include "screens/InGameUI.h"

#include "core/GameEvents.h"
#include "core/LevelFile.h"
#include "core/LevelHint.h"
#include "monetization/MonetizationEvents.h"
#include "navigation/SceneNames.h"
#include "navigation/ScenemanagerEvent.h"
#include "platform/base/SaturatingAdd.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Resources.h"
#include "platform/data/Store.h"
#include "platform/services/Debug.h"
#include "screens/ScreenControls.h"

namespace tf {

using screen::Click;
using screen::Show;
using screen::Wire;

Ref<InGameUI> InGameUI::_instance;

void InGameUI::Awake() {
  const int level = Store::GetInt("Level");
  // The sum is made in long long because the stored level can reach the largest int, where adding
  // 1 would overflow. Index 0 reads "Level 1".
  if (Text* label = m_LevelNo.get()) label->text = "Level " + std::to_string(static_cast<long long>(level) + 1);
  _instance = this;

  Show(m_HUDUI, true);
  Show(m_LevelCompleteUi, false);
  Show(m_AllLevelComplete, false);
  Show(m_Tutorials, false);
  if (level == 0) Show(m_Tutorials, true);
  // Past the last level the board is empty; say why rather than leave a silent screen.
  Show(m_AllDone, !Resources::Load(LevelFile::ResourceName(level)).has_value());
  if (Text* text = HintText.get()) text->gameObject().SetActive(false);

  Wire(m_RestartButton, this, &InGameUI::Button_Restart);
  Wire(m_SkipButton, this, &InGameUI::Button_Skip);
  Wire(m_ShareButton, this, &InGameUI::Button_Share);
  Wire(m_NextButton, this, &InGameUI::Button_Next);
  Wire(m_HomeButton, this, &InGameUI::Button_Home);
  Wire(m_HomeButtonReset, this, &InGameUI::Button_HomeReset);
}

void InGameUI::OnEnable() {
  GameEvents::OnLevelComplete.Add(this, &InGameUI::GameEvents_OnLevelComplete);
  MonetizationEvents::OnRewardReceived.Add(this, &InGameUI::MonetizationEvents_OnRewardReceived);
}

void InGameUI::OnDisable() {
  // Removes the same object and method pairs that OnEnable added, so switching the screen off and
  // on does not leave a handler registered twice.
  GameEvents::OnLevelComplete.Remove(this, &InGameUI::GameEvents_OnLevelComplete);
  MonetizationEvents::OnRewardReceived.Remove(this, &InGameUI::MonetizationEvents_OnRewardReceived);
}

void InGameUI::InterstitialOnCount(const char* callName) {
  // Passes at counts 0, 5, 10 and so on; the name only tells the ad call which button asked.
  if (MonetizationEvents::GetCount() % kInterstitialEvery == 0) MonetizationEvents::ShowInterstitial(callName);
}

void InGameUI::Button_Restart() {
  Click();
  InterstitialOnCount("Interstitial1");
  ScenemanagerEvent::RestartSccene();
}

void InGameUI::Button_Skip() { Click(); }

void InGameUI::Button_Share() { Click(); }

void InGameUI::Button_Next() {
  Click();
  ScenemanagerEvent::RestartSccene();  // the level was advanced when it was won
}

void InGameUI::Button_Home() {
  InterstitialOnCount("Interstitial3");
  Click();
  ScenemanagerEvent::LoadScene(SceneNames::kMenu);
}

void InGameUI::Button_HomeReset() {
  InterstitialOnCount("Interstitial2");
  Click();
  ScenemanagerEvent::LoadScene(SceneNames::kMenu);
}

void InGameUI::Button_Restartg() { ScenemanagerEvent::RestartSccene(); }

void InGameUI::Button_Nextgg() {
  const int coins = Store::GetInt("Blokin");
  // Exactly 1000 coins are enough and leave 0; with fewer, neither the level nor the coins change.
  if (coins < kSkipPrice) return;
  int level = SaturatingAdd(Store::GetInt("Level"), 1);
  // Index 498 goes to 499, but 499 would become 500 and goes to 1 instead. It does not return to
  // 0, the index that shows the tutorial.
  if (level >= kLevelWrap) level = 1;
  Store::SetInt("Level", level);
  Store::SetInt("Blokin", coins - kSkipPrice);
  ScenemanagerEvent::RestartSccene();
}

void InGameUI::gg() {
  // The restart happens at the next frame, so it reads the wrapped level below.
  ScenemanagerEvent::RestartSccene();
  Debug::Log(";a;a;a");
  if (Store::GetInt("Level") >= kLevelWrap) Store::SetInt("Level", 1);
}

void InGameUI::GameEvents_OnLevelComplete() {
  Show(m_HUDUI, false);
  Show(m_LevelCompleteUi, true);
}

void InGameUI::MonetizationEvents_OnRewardReceived(std::string CallName) {
  // Matches "Reward" anywhere in the name, case included, so other call names leave the level as
  // it is.
  if (CallName.find("Reward") == std::string::npos) return;
  Store::SetInt("Level", SaturatingAdd(Store::GetInt("Level"), 1));
  ScenemanagerEvent::RestartSccene();
}

void InGameUI::Button_Hint() {
  Click();
  const LevelHint hint = LevelHint::ForRunningBoard();
  // The text and the marker exclude each other: the text shows only for Lost, the marker is set
  // only for NextTile, and any other kind hides both. A hint from an earlier press is thus
  // cleared.
  if (Text* text = HintText.get()) text->gameObject().SetActive(hint.kind == LevelHint::Kind::Lost);
  if (hint.kind == LevelHint::Kind::NextTile) {
    // The type needs its tf:: prefix because the member HintMarker hides the class name in this
    // scope.
    if (tf::HintMarker* marker = HintMarker.get()) marker->Mark(hint.tile);
  } else if (tf::HintMarker* marker = HintMarker.get()) {
    marker->gameObject().SetActive(false);
  }
}

}  // namespace tf
