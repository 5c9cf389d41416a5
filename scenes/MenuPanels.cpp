/*
 * Builds the menu's panels on one canvas and stores the address of each control the menu works
 * with in the matching Menu field. The builders mostly create and place; apart from the Coins
 * button and the second policy button, which get their handlers here, wiring is left to the menu.
 * Positions are fractions of the screen, with y growing downwards, plus an offset in reference
 * pixels. No panel is hidden here, so which one shows is for the menu to decide. The main panel is
 * made first because the others lie over it.
 */
#include "scenes/MenuPanels.h"

#include "navigation/SceneNames.h"
#include "navigation/ScenemanagerEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiKit.h"
#include "scenes/ui/Layout.h"
#include "scenes/ui/Palette.h"
#include "screens/Menu.h"

namespace tf {
namespace {

// Every control is centred on a point of the screen given as fractions of its size.
Anchor::Placement At(float x, float y, Vector2 size, Vector2 offset = {0.0f, 0.0f}) { return Anchor::At({x, y}, size, offset); }

// Fills the main panel from top to bottom: level, Play, Coins, a row of three buttons and a row of
// four. The Coins button has no Menu field, so its handler has to be added here.
void BuildMain(const UiKit& kit, GameObject& canvas, Menu& menu) {
  GameObject& main = kit.MakePanel(canvas, "m_MainMenupannel", {});
  menu.m_MainMenupannel = &main;
  // The title is the scene's, spelled in tiles above this panel.
  menu.m_LevelNumber = &kit.MakeLabel(main, "m_LevelNumber", {.place = At(0.5f, 0.27f, {800, 110}), .fontSize = 70});
  menu.m_PlayButton = &kit.MakeButton(
      main, "m_PlayButton", {.caption = "Play", .place = At(0.5f, 0.56f, {600, 200}), .face = Palette::kAccent, .fontSize = 90});
  // The coins' way in: the loading screen, then the game.
  kit.MakeButton(main, "Button_Coins", {.caption = "Coins", .place = At(0.5f, 0.655f, {400, 110}), .face = Palette::kGold,
                                        .fontSize = 50})
      .onClick.AddListener([] { ScenemanagerEvent::LoadScene(SceneNames::kLoading); });
  // Three buttons 300 wide, with centres 330 apart, leave gaps of 30: the left one ends at -180
  // and the middle one starts at -150.
  const Vector2 third{300, 120};
  menu.m_SettingButton = &kit.MakeButton(main, "m_SettingButton", {.caption = "Settings", .place = At(0.5f, 0.74f, third, {-330, 0})});
  menu.m_RateButton = &kit.MakeButton(main, "m_RateButton", {.caption = "Rate", .place = At(0.5f, 0.74f, third)});
  menu.m_ShareButton = &kit.MakeButton(main, "m_ShareButton", {.caption = "Share", .place = At(0.5f, 0.74f, third, {330, 0})});
  const Vector2 social{235, 100};
  // Shares size, height and font across the row, so a button differs by name, caption and x alone.
  // It captures by reference, which holds because it is called only inside this function; the
  // pointer it returns is to the button, not to anything local.
  auto Social = [&](const char* name, const char* caption, float x) {
    return &kit.MakeButton(main, name, {.caption = caption, .place = At(0.5f, 0.85f, social, {x, 0}), .fontSize = 34});
  };
  // Centres 250 apart with a width of 235 leave gaps of 15. The row reaches from -492.5 to 492.5,
  // which fits the 1080 reference width with about 47 to spare on each side.
  menu.m_YoutubeButton = Social("m_YoutubeButton", "YouTube", -375);
  menu.m_InstagramButton = Social("m_InstagramButton", "Instagram", -125);
  menu.m_TwitterButton = Social("m_TwitterButton", "Twitter", 125);
  menu.m_FacebookButton = Social("m_FacebookButton", "Facebook", 375);
}

// The panels over the main one keep their headings under the title in tiles, which shows
// through their veil.
void BuildSettings(const UiKit& kit, GameObject& canvas, Menu& menu) {
  // The veil lets the title tiles show through, so the heading has to start below them.
  GameObject& settings = kit.MakePanel(canvas, "m_SettingPannel", {.color = Palette::kVeil});
  menu.m_SettingPannel = &settings;
  kit.MakeLabel(settings, "Title", {.text = "Settings", .place = At(0.5f, 0.25f, {Layout::kTextWidth, Layout::kHeadingHeight}),
                                    .fontSize = 100, .bold = true});
  const Vector2 toggle{Layout::kRowWidth, 130};
  // The captions name the silent state, so a toggle that is on reads as muted or as vibration off.
  // Keep that sense when changing a caption.
  menu.m_SoundButton = &kit.MakeToggle(settings, "m_SoundButton", {.caption = "Mute sound", .place = At(0.5f, 0.34f, toggle)});
  menu.m_VibrationButton =
      &kit.MakeToggle(settings, "m_VibrationButton", {.caption = "Vibration off", .place = At(0.5f, 0.43f, toggle)});
  // On a 1920 high screen, steps of 0.08 are about 154 pixels, so rows 120 high stay some 34
  // apart; the toggles above, 130 high at steps of 0.09, stay about 43 apart.
  const Vector2 row{Layout::kRowWidth, 120};
  menu.m_PolicyButton = &kit.MakeButton(settings, "m_PolicyButton", {.caption = "Privacy policy", .place = At(0.5f, 0.56f, row)});
  menu.m_GDPRButton = &kit.MakeButton(settings, "m_GDPRButton", {.caption = "Ad consent", .place = At(0.5f, 0.64f, row)});
  menu.m_HomeButton = &kit.MakeButton(
      settings, "m_HomeButton",
      {.caption = "Back", .place = At(0.5f, 0.8f, Layout::kCloseButton), .face = Palette::kAccent, .fontSize = 60});
  menu.m_HomeButton->closesPanel = true;  // the menu closes the panel; the Back key presses it too
}

// Yes and No start plain; the menu tints the one not chosen.
void BuildChangeConsent(const UiKit& kit, GameObject& canvas, Menu& menu) {
  // Made after the settings panel, so it draws over it when both are active.
  GameObject& change = kit.MakePanel(canvas, "m_ChangeConcent", {.color = Palette::kVeil});
  menu.m_ChangeConcent = &change;
  kit.MakeLabel(change, "Question", {.text = "May we show you ads picked for you?",
                                     .place = At(0.5f, 0.3f, {Layout::kTextWidth, 300}), .fontSize = 64});
  // At offsets of -200 and 200, answers 360 wide leave a gap of 40 in the middle and reach 380 to
  // either side.
  const Vector2 answer{360, 140};
  menu.m_Accept = &kit.MakeButton(
      change, "m_Accept", {.caption = "Yes", .place = At(0.5f, 0.5f, answer, {-200, 0}), .face = Palette::kPaper, .fontSize = 60});
  menu.m_Reject = &kit.MakeButton(
      change, "m_Reject", {.caption = "No", .place = At(0.5f, 0.5f, answer, {200, 0}), .face = Palette::kPaper, .fontSize = 60});
  menu.m_GdprClose = &kit.MakeButton(
      change, "m_GdprClose",
      {.caption = "Back", .place = At(0.5f, 0.75f, Layout::kCloseButton), .face = Palette::kAccent, .fontSize = 60});
  // The same flag as on the settings panel, so the Back key presses this button too.
  menu.m_GdprClose->closesPanel = true;
}

// The consent question of a first start. Unlike the two panels before it, it has no button marked
// closesPanel, so the Back key finds no close control here.
void BuildFirstRun(const UiKit& kit, GameObject& canvas, Menu& menu) {
  GameObject& firstRun = kit.MakePanel(canvas, "m_GdprPannel", {.color = Palette::kVeil});
  menu.m_GdprPannel = &firstRun;
  kit.MakeLabel(firstRun, "Welcome", {.text = "Welcome to Tilefall!",
                                      .place = At(0.5f, 0.265f, {Layout::kTextWidth, Layout::kHeadingHeight}),
                                      .fontSize = 84, .bold = true});
  kit.MakeLabel(firstRun, "Question",
                {.text = "Tilefall is free because of ads. With your consent, we show ads picked for you. You can change "
                         "this in the settings at any time.",
                 .place = At(0.5f, 0.42f, {Layout::kTextWidth, 460})});
  menu.m_AcceptButton = &kit.MakeButton(
      firstRun, "m_AcceptButton", {.caption = "Accept", .place = At(0.5f, 0.66f, {600, 170}), .face = Palette::kAccent, .fontSize = 72});
  // Kept as a reference because the button is used twice: for the menu's field and for the
  // listener added below.
  Button& policy = kit.MakeButton(firstRun, "m_PolicyButton2", {.caption = "Privacy policy", .place = At(0.5f, 0.78f, {600, 110})});
  menu.m_PolicyButton2 = &policy;
  // The menu wires no handler to this one; the scene lets it open the policy as well.
  policy.onClick.AddListener(&menu, &Menu::Button_Policy);
}

}  // namespace

// The order is the drawing order: a later panel covers an earlier one, so the first-run question
// must stay last to lie over the rest.
void BuildMenuPanels(GameObject& canvas, Menu& menu) {
  const UiKit kit(Palette::Style());
  BuildMain(kit, canvas, menu);
  BuildSettings(kit, canvas, menu);
  BuildChangeConsent(kit, canvas, menu);
  BuildFirstRun(kit, canvas, menu);
}

}  // namespace tf
