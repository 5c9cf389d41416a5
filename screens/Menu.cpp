/*
 * Drives the menu by showing one panel and hiding another, with OnEnable putting everything into
 * its starting state. It attaches the handlers, brings the two toggles in line with the stored
 * settings, then picks the consent question or the main menu. The handlers click first and then
 * switch a panel, store a setting, open an address or load the game scene. Both switches are
 * inverted: on means that sound or vibration is off.
 */
#include "screens/Menu.h"

#include <string>

#include "monetization/MonetizationEvents.h"
#include "navigation/SceneNames.h"
#include "platform/audio/AudioListener.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Store.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/ui/Image.h"
#include "screens/GameSettingEvent.h"
#include "screens/ScreenControls.h"
#include "screens/Socialmedia.h"

namespace tf {
namespace {

using screen::Clear;
using screen::Click;
using screen::Show;
using screen::Wire;

void Tint(const Ref<Button>& button, Color color) {
  // A missing button or one without an Image is passed over, so a scene may leave either out.
  if (Button* control = button.get())
    if (Image* image = control->gameObject().GetComponent<Image>()) image->color = color;
}

}  // namespace

void Menu::OnEnable() {
  if (Text* label = m_LevelNumber.get())
    label->text = "Level:" + std::to_string(static_cast<long long>(Store::GetInt("Level")) + 1);

  Wire(m_HomeButton, this, &Menu::Button_HomeButton);
  Wire(m_PolicyButton, this, &Menu::Button_Policy);
  Clear(m_GdprClose);
  Clear(m_Accept);
  Clear(m_Reject);
  Wire(m_GdprClose, this, &Menu::Button_CloseGDPR);
  // These two wrappers supply the true or false that ChangeGDRP needs, since a button press
  // carries no value of its own.
  Wire(m_Accept, this, &Menu::AcceptChange);
  Wire(m_Reject, this, &Menu::RejectChange);
  Wire(m_SoundButton, this, &Menu::Button_Sound);
  Wire(m_VibrationButton, this, &Menu::Button_Vibration);
  Wire(m_YoutubeButton, this, &Menu::Button_Youtube);
  Wire(m_InstagramButton, this, &Menu::Button_Instagram);
  Wire(m_TwitterButton, this, &Menu::Button_Twitter);
  Wire(m_FacebookButton, this, &Menu::Button_Facebook);
  Wire(m_RateButton, this, &Menu::Button_Rate);
  Wire(m_ShareButton, this, &Menu::Button_Share);
  Wire(m_SettingButton, this, &Menu::Button_Setting);

  // The listeners are attached already: a toggle that changes here clicks and stores the value
  // the setting has anyway (a stored -0.5 comes back as 0.0), so the listener takes the volume
  // as it stands after the toggle.
  if (Toggle* sound = m_SoundButton.get()) sound->SetIsOn(GameSettingEvent::GetSound() <= 0.0f);
  AudioListener::SetVolume(GameSettingEvent::GetSound());
  // Inverted like the sound switch: a stored flag of 1 leaves the toggle off.
  if (Toggle* vibration = m_VibrationButton.get()) vibration->SetIsOn(!GameSettingEvent::GetVibration());

  Show(m_SettingPannel, false);
  Show(m_ChangeConcent, false);
  // Exactly one of the two panels is shown. Until consent has been answered the main menu stays
  // hidden, and Button_Accept is what brings it up.
  const bool answered = MonetizationEvents::HasConcentSet();
  Show(m_GdprPannel, !answered);
  Show(m_MainMenupannel, answered);

  Wire(m_AcceptButton, this, &Menu::Button_Accept);
  Wire(m_GDPRButton, this, &Menu::Button_ChangeGDPR);
  Wire(m_PlayButton, this, &Menu::Button_Play);

  MonetizationEvents::ShowBannerEvent(true);
}

void Menu::Button_Play() {
  Click();
  SceneManager::LoadScene(SceneNames::kGame);
}

void Menu::Button_Setting() {
  Click();
  Show(m_SettingPannel, true);
  Show(m_MainMenupannel, false);
}

void Menu::Button_HomeButton() {
  Click();
  Show(m_SettingPannel, false);
  Show(m_MainMenupannel, true);
}

void Menu::Button_ChangeGDPR() {
  Click();
  Show(m_ChangeConcent, true);
  Show(m_SettingPannel, false);
}

void Menu::Button_CloseGDPR() {
  Click();
  // Goes back to the settings panel, because that is where Button_ChangeGDPR came from.
  Show(m_ChangeConcent, false);
  Show(m_SettingPannel, true);
}

// Stores the answer but leaves the panel open, so a player can switch between the two before
// closing it. The tint is the only sign of the choice: after accepting, Accept is at full opacity
// and Reject at half.
void Menu::ChangeGDRP(bool accepted) {
  Click();
  MonetizationEvents::SetConcents(accepted);
  const Color chosen{1.0f, 1.0f, 1.0f, 1.0f};
  const Color other{1.0f, 1.0f, 1.0f, 0.5f};
  Tint(m_Accept, accepted ? chosen : other);
  Tint(m_Reject, accepted ? other : chosen);
}

void Menu::Button_Accept() {
  Click();
  Show(m_GdprPannel, false);
  // The consent is set before the ads are initialised, so the answer is already in place when
  // InitializeAd runs.
  MonetizationEvents::SetConcents(true);
  MonetizationEvents::InitializeAd();
  Show(m_MainMenupannel, true);
}

void Menu::Button_Sound(bool value) {
  Click();
  // Only silence and full volume can be stored from here: with 0.4 in the store, muting and
  // unmuting ends at 1.0.
  GameSettingEvent::SetSound(value ? 0.0f : 1.0f);
}

void Menu::Button_Vibration(bool value) {
  Click();
  GameSettingEvent::SetVibration(!value);
}

void Menu::Button_Rate() {
  Click();
  // The base address ends where the package id belongs, so the two are joined without a separator.
  Application::OpenURL(links.storePageBase + Application::PackageId());
}

void Menu::Button_Policy() {
  Click();
  Application::OpenURL(links.privacyPolicy);
}

void Menu::Button_Share() {
  Click();
  // Runs as a coroutine because the picture can only be taken once the current frame is completely
  // drawn, which is after this handler has returned.
  StartCoroutine(TakeScreenshotAndShare());
}

void Menu::Button_Youtube() {
  Click();
  Socialmedia::SubscribeOnYoutube();
}

void Menu::Button_Instagram() {
  Click();
  Socialmedia::FollowOnInstagram();
}

void Menu::Button_Twitter() {
  Click();
  Socialmedia::FollowOnTweeter();
}

void Menu::Button_Facebook() {
  Click();
  Socialmedia::FollowOnFacebook();
}

}  // namespace tf
