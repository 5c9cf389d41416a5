#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/MenuLinks.h"

namespace tf {

// The menu screen: the player's level and the way into the game, the settings with the mute
// and vibration switches, consent (first-run question and the change panel), the privacy
// policy, rating, sharing and the social pages. Everything is wired anew each time it is
// enabled; the settings and change-consent panels start hidden every time.
class Menu : public Component {
 public:
  // Panels.
  Ref<GameObject> m_MainMenupannel;
  Ref<GameObject> m_SettingPannel;
  Ref<GameObject> m_ChangeConcent;
  Ref<GameObject> m_GdprPannel;

  // Controls.
  Ref<Button> m_PlayButton;
  Ref<Text> m_LevelNumber;
  Ref<Button> m_SettingButton;
  Ref<Button> m_RateButton;
  Ref<Button> m_ShareButton;
  Ref<Button> m_YoutubeButton;
  Ref<Button> m_InstagramButton;
  Ref<Button> m_TwitterButton;
  Ref<Button> m_FacebookButton;
  Ref<Button> m_HomeButton;
  Ref<Button> m_PolicyButton;
  Ref<Toggle> m_SoundButton;      // on means muted
  Ref<Toggle> m_VibrationButton;  // on means vibration off
  Ref<Button> m_GDPRButton;
  Ref<Button> m_Accept;
  Ref<Button> m_Reject;
  Ref<Button> m_GdprClose;
  Ref<Button> m_AcceptButton;
  Ref<Button> m_PolicyButton2;  // no handler of its own

  MenuLinks links;

  void OnEnable() override;

  void Button_Play();
  void Button_Setting();
  void Button_HomeButton();
  void Button_ChangeGDPR();
  void Button_CloseGDPR();
  void ChangeGDRP(bool accepted);
  void Button_Accept();
  void Button_Sound(bool value);
  void Button_Vibration(bool value);
  void Button_Rate();
  void Button_Policy();
  void Button_Share();
  void Button_Youtube();
  void Button_Instagram();
  void Button_Twitter();
  void Button_Facebook();

  // Shares a picture of the screen and the store page (defined beside the share sheet).
  Routine TakeScreenshotAndShare();

 private:
  void AcceptChange() { ChangeGDRP(true); }
  void RejectChange() { ChangeGDRP(false); }
};

}  // namespace tf
