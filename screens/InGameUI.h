#pragma once
#include <string>

#include "core/HintMarker.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tf {

// The screen layer of the game scene: level label, tutorial on the first level, restart,
// skip, share and home while playing, and the level-complete panel when the last gem is
// taken. Every level change rewrites the stored "Level" and restarts the scene.
class InGameUI : public Component {
 public:
  // The last created in-game screen; reads null once its scene is gone.
  static Ref<InGameUI> _instance;

  Ref<Text> m_LevelNo;
  Ref<GameObject> m_HUDUI;
  Ref<GameObject> m_Tutorials;
  Ref<Button> m_RestartButton;
  Ref<Button> m_SkipButton;
  Ref<GameObject> m_LevelCompleteUi;
  Ref<Button> m_ShareButton;
  Ref<Button> m_NextButton;
  Ref<Button> m_HomeButton;
  Ref<GameObject> m_AllLevelComplete;
  Ref<Button> m_HomeButtonReset;
  Ref<GameObject> m_AllDone;     // shown when the stored level names no file: every level is done
  Ref<tf::HintMarker> HintMarker;  // the highlight on the tile of the hinted move
  Ref<Text> HintText;            // says that the board can no longer be finished

  // An interstitial is asked for on every fifth counted restart or home press.
  static constexpr int kInterstitialEvery = 5;
  // Past this many levels the coin skip and `gg` start over at level index 1.
  static constexpr int kLevelWrap = 500;
  static constexpr int kSkipPrice = 1000;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Button_Restart();
  void Button_Skip();
  void Button_Share();
  void Button_Next();
  void Button_Home();
  void Button_HomeReset();

  // Called by controls of the scene; none plays a sound.
  void Button_Restartg();
  void Button_Nextgg();
  void gg();
  // The next move of a way that still takes every gem, or word that there is none.
  void Button_Hint();

  void GameEvents_OnLevelComplete();
  void MonetizationEvents_OnRewardReceived(std::string CallName);

 private:
  static void InterstitialOnCount(const char* callName);
};

}  // namespace tf
