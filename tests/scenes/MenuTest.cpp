// The menu on the real "Menu" scene: consent paths, the inverted switches and the click they
// make when the menu sets them, the panels, and the addresses it opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "monetization/MonetizationEvents.h"
#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "screens/Menu.h"
#include "sound/SoundEvents.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

// Opens the real menu scene on a store in a temporary folder, clicks its controls and checks the
// panels, stored settings, sounds and opened addresses. Tests write their stored values before
// Open, because the menu reads them while the scene starts. Free functions on the static hubs
// report clicks through this pointer and count the starts of the ads. Addresses come from the
// recorded service events, which Opened takes out and filters.
std::vector<std::string>* g_heard = nullptr;
void Heard(std::string clip, float, float, std::function<void()>) {
  if (g_heard) g_heard->push_back(clip);
}
int g_adInits = 0;
void AdInit() { ++g_adInits; }

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    // The load in Open goes by name, so the scenes have to be registered before it. Members are
    // built before this body runs, so game already exists here.
    RegisterGameScenes(game.engine.scenes(), GameConfig::FromSettings(Settings::Current()));
    // The rate button's address is the store page base with this id appended.
    game.engine.services().application.packageId = "com.tilefall.game";
    // Opened reads its addresses from the recorded events, so recording is on before the first
    // scene loads.
    game.engine.services().events.SetRecording(true);
    g_heard = &heard;
    g_adInits = 0;
    SoundEvents::OnPlaySingleShotSound.Add(&Heard);
    MonetizationEvents::InitializeAdvertizement.Add(&AdInit);
  }
  ~MenuTest() override {
    // Removed before the pointer is cleared and the list destroyed; the hubs are static and would
    // carry the handlers into the next test.
    SoundEvents::OnPlaySingleShotSound.Remove(&Heard);
    MonetizationEvents::InitializeAdvertizement.Remove(&AdInit);
    g_heard = nullptr;
  }
  // A requested load takes effect in the next frame, so one is run before the caller looks at the
  // scene.
  void Open() {
    game.engine.scenes().RequestLoad("Menu");
    game.engine.RunFrame();
  }
  // Find passes over inactive objects, so a control on a hidden panel counts as not shown although
  // it exists.
  bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
  // The result of Find is dereferenced unchecked, so the panel that holds the control must be
  // open. Controls on a hidden panel are reached through the Menu's own fields instead.
  template <class T>
  T& Control(const char* name) { return *GameObject::Find(name)->GetComponent<T>(); }
  // Taking the events empties the record: each call returns the addresses opened since the last
  // one, in order, and drops events of other kinds.
  std::vector<std::string> Opened() {
    std::vector<std::string> urls;
    for (const auto& event : game.engine.services().events.TakeAll())
      if (event["kind"] == "open_url") urls.push_back(event["url"]);
    return urls;
  }

  // Declared before game, which uses its path. Members are destroyed in reverse order, so the game
  // is gone before the folder is.
  TempFolder folder;
  TestGame game{folder.path, {{"links",
                               {{"storePageBase", "https://store.example/store/apps/details?id="},
                                {"privacyPolicy", "https://maker.example/privacypolicy/"},
                                {"youtube", "https://youtube.example/@maker?sub_confirmation=1"},
                                {"instagram", "https://instagram.example/maker/?hl=en"},
                                {"twitter", "https://twitter.example/maker"},
                                {"facebook", "https://facebook.example/maker"}}}}};
  std::vector<std::string> heard;
};

TEST_F(MenuTest, AFreshInstallAsksForConsentFirstAndAcceptingOpensTheMenu) {
  Open();
  EXPECT_TRUE(Shown("m_GdprPannel"));
  EXPECT_FALSE(Shown("m_MainMenupannel"));
  EXPECT_FALSE(Shown("m_SettingPannel"));
  EXPECT_FALSE(Shown("m_ChangeConcent"));
  // Drops sounds made while the menu was opening, so the comparison below holds only the click of
  // the accept button.
  heard.clear();
  ASSERT_TRUE(Control<Button>("m_AcceptButton").Click());
  EXPECT_EQ(game.store().GetString("Concent"), "true");
  EXPECT_EQ(g_adInits, 1);
  EXPECT_EQ(heard, std::vector<std::string>{"Click"});
  EXPECT_FALSE(Shown("m_GdprPannel"));
  EXPECT_TRUE(Shown("m_MainMenupannel"));
}

TEST_F(MenuTest, AnAnsweredQuestionIsNeverAskedAgainEvenAfterALaterNo) {
  // A stored "false" counts as an answer just as "true" does; the question belongs to an install
  // with nothing stored.
  game.store().SetString("Concent", "false");
  game.store().SetInt("Level", 41);
  Open();
  EXPECT_FALSE(Shown("m_GdprPannel"));
  EXPECT_TRUE(Shown("m_MainMenupannel"));
  EXPECT_EQ(Control<Text>("m_LevelNumber").text, "Level:42");
}

TEST_F(MenuTest, TheSwitchesShowTheOppositeOfTheSettingsAndClickWhenTheMenuSetsThem) {
  game.store().SetString("Concent", "true");
  game.store().SetInt("Setting", 1);
  // The switches are inverted: volume 0 must show the sound switch on, and vibration 1 must show
  // its switch off.
  game.store().SetFloat("Sound", 0.0f);
  game.store().SetInt("Vibration", 1);
  Open();
  Menu& menu = *game.engine.world().FindObjectOfType<Menu>();
  Toggle& sound = *menu.m_SoundButton;
  EXPECT_FALSE(Shown("m_SoundButton")) << "it lives on the hidden settings panel";
  EXPECT_TRUE(sound.isOn()) << "muted shows on";
  EXPECT_EQ(game.engine.listenerVolume(), 0.0f);
  // A single entry also means that setting the vibration switch made no click.
  EXPECT_EQ(heard, std::vector<std::string>{"Click"}) << "setting the mute switch ran its handler once";
  EXPECT_FALSE(menu.m_VibrationButton->isOn());

  ASSERT_TRUE(Control<Button>("m_SettingButton").Click());
  EXPECT_TRUE(Shown("m_SettingPannel"));
  EXPECT_FALSE(Shown("m_MainMenupannel"));
  // The switch goes from on to off, so the stored volume rises from 0 to 1 and the listener
  // follows at once. The vibration switch below goes the other way, and its setting falls to 0.
  ASSERT_TRUE(sound.Click());
  EXPECT_EQ(game.store().GetFloat("Sound"), 1.0f);
  EXPECT_EQ(game.engine.listenerVolume(), 1.0f);
  ASSERT_TRUE(menu.m_VibrationButton->Click());
  EXPECT_EQ(game.store().GetInt("Vibration"), 0);
  ASSERT_TRUE(Control<Button>("m_HomeButton").Click());
  EXPECT_TRUE(Shown("m_MainMenupannel"));
}

// The mute switch stores 0.0 for any volume at or below zero; the listener follows what is
// stored after the switch, not the value read before it.
TEST_F(MenuTest, ANegativeStoredVolumeMutesTheListenerAtTheStoredZero) {
  game.store().SetString("Concent", "true");
  game.store().SetFloat("Sound", -0.5f);
  Open();
  EXPECT_EQ(game.store().GetFloat("Sound"), 0.0f);
  EXPECT_EQ(game.engine.listenerVolume(), 0.0f);
}

TEST_F(MenuTest, ChangingConsentHighlightsTheChoiceAndNeverStartsTheAds) {
  game.store().SetString("Concent", "true");
  Open();
  ASSERT_TRUE(Control<Button>("m_SettingButton").Click());
  ASSERT_TRUE(Control<Button>("m_GDPRButton").Click());
  EXPECT_TRUE(Shown("m_ChangeConcent"));
  EXPECT_FALSE(Shown("m_SettingPannel"));
  ASSERT_TRUE(Control<Button>("m_Reject").Click());
  EXPECT_EQ(game.store().GetString("Concent"), "false");
  // The chosen answer is fully opaque and the other is dimmed to an alpha of 0.5; accepting
  // afterwards must bring the accept button back to full.
  EXPECT_EQ(GameObject::Find("m_Reject")->GetComponent<Image>()->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(GameObject::Find("m_Accept")->GetComponent<Image>()->color, (Color{1, 1, 1, 0.5f}));
  ASSERT_TRUE(Control<Button>("m_Accept").Click());
  EXPECT_EQ(game.store().GetString("Concent"), "true");
  EXPECT_EQ(GameObject::Find("m_Accept")->GetComponent<Image>()->color, (Color{1, 1, 1, 1}));
  // Accepting here stores the answer only. The first-run panel's accept button is the one that
  // also starts the ads.
  EXPECT_EQ(g_adInits, 0);
  ASSERT_TRUE(Control<Button>("m_GdprClose").Click());
  // Closing goes back to the settings panel the player came from, not to the main menu.
  EXPECT_TRUE(Shown("m_SettingPannel"));
}

TEST_F(MenuTest, RatePolicyAndTheSocialPagesOpenTheirAddresses) {
  game.store().SetString("Concent", "true");
  Open();
  // Called only to empty the record, so that the list below starts with the first click.
  Opened();
  for (const char* name : {"m_RateButton", "m_YoutubeButton", "m_InstagramButton", "m_TwitterButton", "m_FacebookButton"})
    ASSERT_TRUE(Control<Button>(name).Click()) << name;
  // The policy button sits on the settings panel, so that panel has to open before the button can
  // be found.
  ASSERT_TRUE(Control<Button>("m_SettingButton").Click());
  ASSERT_TRUE(Control<Button>("m_PolicyButton").Click());
  EXPECT_EQ(Opened(), (std::vector<std::string>{
                          "https://store.example/store/apps/details?id=com.tilefall.game",
                          "https://youtube.example/@maker?sub_confirmation=1",
                          "https://instagram.example/maker/?hl=en",
                          "https://twitter.example/maker",
                          "https://facebook.example/maker",
                          "https://maker.example/privacypolicy/",
                      }));
}

TEST_F(MenuTest, PlayLoadsTheGame) {
  // Without a stored answer the consent panel would show in place of the main menu, and the play
  // button would be out of reach.
  game.store().SetString("Concent", "true");
  Open();
  ASSERT_TRUE(Control<Button>("m_PlayButton").Click());
  game.engine.RunFrame();
  EXPECT_EQ(game.engine.scenes().activeSceneName(), "Game");
}

}  // namespace
}  // namespace tf
