#include "scenes/InGameCanvas.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "scenes/ui/Layout.h"
#include "scenes/ui/ModalCard.h"
#include "scenes/ui/Palette.h"
#include "screens/ControlsHint.h"
#include "screens/InGameUI.h"

namespace tf {
namespace {

constexpr float kMargin = Layout::kMargin;
constexpr float kTopRow = Layout::kTopRow;
constexpr float kBottomRow = Layout::kBottomRow;

// Controls that only call an operation of the screen.
void Calls(Button& button, InGameUI& screen, void (InGameUI::*operation)()) { button.onClick.AddListener(&screen, operation); }

// The hint under Home, clear of the gem bar. The word that only a restart helps now stands in
// the Restart column, under the coin row where nothing else is, in the colour of a main action
// so it is seen at once on every theme.
void BuildHint(const UiKit& kit, GameObject& hud, InGameUI& screen) {
  constexpr float kTop = kTopRow + 138;
  Calls(kit.MakeButton(hud, "Button_Hint", {.caption = "Hint", .place = Anchor::Pin(Anchor::kTopLeft, {120, 60}, {kMargin, kTop}),
                                            .face = Palette::kQuiet, .fontSize = 30}),
        screen, &InGameUI::Button_Hint);
  screen.HintText = &kit.MakeLabel(
      hud, "HintText",
      {.text = "No way left: Restart", .place = Anchor::Pin(Anchor::kTopRight, {440, 76}, {-kMargin, Layout::kCoinRowTop + 120}), .fontSize = 34,
       .color = Palette::kAccent, .bold = true, .backdrop = Palette::kVeil});
}

// Home | level | restart along the top with the gem bar under the level; skip | coin skip |
// share along the bottom. Created in reading order, which is also the order Tab walks them.
Scrollbar& BuildHud(const UiKit& kit, GameObject& canvas, InGameUI& screen) {
  GameObject& hud = kit.MakePanel(canvas, "m_HUDUI", {});
  screen.m_HUDUI = &hud;
  screen.m_LevelNo = &kit.MakeLabel(hud, "m_LevelNo", {.place = Anchor::Pin(Anchor::kTop, {520, 120}, {0, kTopRow}),
                                                       .fontSize = 64, .bold = true, .backdrop = Palette::kShade});
  Scrollbar& gemBar = kit.MakeBar(hud, "Scrollbars", {.place = Anchor::Pin(Anchor::kTop, {640, 36}, {0, kTopRow + 150})});
  const Vector2 corner{220, 120};
  screen.m_HomeButton = &kit.MakeButton(
      hud, "m_HomeButton", {.caption = "Home", .place = Anchor::Pin(Anchor::kTopLeft, corner, {kMargin, kTopRow}), .fontSize = 38});
  screen.m_RestartButton = &kit.MakeButton(
      hud, "m_RestartButton",
      {.caption = "Restart", .place = Anchor::Pin(Anchor::kTopRight, corner, {-kMargin, kTopRow}), .fontSize = 38});
  const Vector2 bottom{220, 130};
  screen.m_SkipButton = &kit.MakeButton(
      hud, "m_SkipButton", {.caption = "Skip", .place = Anchor::Pin(Anchor::kBottomLeft, bottom, {kMargin, -kBottomRow})});
  Calls(kit.MakeButton(hud, "Button_Nextgg",
                       {.caption = "Skip for 1000 coins", .place = Anchor::Pin(Anchor::kBottom, {500, 130}, {0, -kBottomRow}),
                        .face = Palette::kGold, .fontSize = 38}),
        screen, &InGameUI::Button_Nextgg);
  screen.m_ShareButton = &kit.MakeButton(
      hud, "m_ShareButton", {.caption = "Share", .place = Anchor::Pin(Anchor::kBottomRight, bottom, {-kMargin, -kBottomRow})});
  BuildHint(kit, hud, screen);
  return gemBar;
}

// A dark card above the bottom row, clear of the board in the middle. It names the controls
// of the front-end in use.
void BuildTutorial(const UiKit& kit, GameObject& canvas, InGameUI& screen) {
  GameObject& tutorial = kit.MakeCard(
      canvas, "m_Tutorials", {.place = Anchor::Pin(Anchor::kBottom, {960, 240}, {0, -kBottomRow - 180}), .face = Palette::kVeil});
  screen.m_Tutorials = &tutorial;
  // The text is centred on the card as a fill would place it, in a box a little taller than the
  // card: a small terminal, whose rows are coarse, then finds four rows for it instead of two.
  Text& hint = kit.MakeLabel(tutorial, "Hint", {.place = Anchor::Centre({896, 320}, {0, 0}), .fontSize = 42});
  ControlsHint& controls = hint.gameObject().AddComponent<ControlsHint>();
  controls.touch = "Swipe to slide the cube. Every tile you leave falls away: take every gem.";
  controls.keyboard = "Arrows or WASD slide the cube. Every tile you leave falls away: take every gem.";
}

// The end-of-level cards sit above the tutorial card, which may stay; their main action on
// top, the way home below it.
GameObject& EndCard(const UiKit& kit, GameObject& canvas, const char* name, const char* title) {
  return kit.MakeCard(canvas, name, {.title = title, .place = Anchor::Centre({880, 690}, {0, -80})});
}
Button& MainAction(const UiKit& kit, GameObject& card, const char* name, const char* caption, int fontSize) {
  return kit.MakeButton(card, name, {.caption = caption, .place = Anchor::Pin(Anchor::kTop, {620, 170}, {0, 290}),
                                     .face = Palette::kAccent, .fontSize = fontSize});
}
Button& SecondAction(const UiKit& kit, GameObject& card, const char* name, const char* caption) {
  return kit.MakeButton(card, name, {.caption = caption, .place = Anchor::Pin(Anchor::kTop, {620, 130}, {0, 500}), .fontSize = 48});
}

}  // namespace

// Past the last level the board is empty: this says so and starts over, over a dimmed screen
// whose controls wait behind it.
void BuildAllDoneCard(GameObject& canvas) {
  const UiKit kit(Palette::Style());
  InGameUI& screen = *canvas.GetComponent<InGameUI>();
  const ModalCard sheet = ModalCard::Make(kit, canvas, "m_AllDone", {.title = "All done!", .place = Anchor::Centre({880, 690}, {0, -80})});
  GameObject& card = sheet.card;
  kit.MakeLabel(card, "Text", {.text = "You have played every level of Tilefall. Play them again!",
                               .place = Anchor::Pin(Anchor::kTop, {780, 160}, {0, 220}), .fontSize = 42, .color = Palette::kInk});
  Calls(kit.MakeButton(card, "gg", {.caption = "Play again", .place = Anchor::Pin(Anchor::kTop, {620, 150}, {0, 430}),
                                    .face = Palette::kAccent, .fontSize = 60}),
        screen, &InGameUI::gg);
  screen.m_AllDone = &sheet.sheet;
  sheet.sheet.SetActive(false);
}

namespace {

void BuildEndCards(const UiKit& kit, GameObject& canvas, InGameUI& screen) {
  GameObject& complete = EndCard(kit, canvas, "m_LevelCompleteUi", "Level complete!");
  screen.m_LevelCompleteUi = &complete;
  screen.m_NextButton = &MainAction(kit, complete, "m_NextButton", "Next", 72);
  screen.m_HomeButtonReset = &SecondAction(kit, complete, "m_HomeButtonReset", "Home");

  GameObject& allDone = EndCard(kit, canvas, "m_AllLevelComplete", "You finished every level!");
  screen.m_AllLevelComplete = &allDone;
  Calls(MainAction(kit, allDone, "Button_Restartg", "Play again", 64), screen, &InGameUI::Button_Restartg);
  Calls(SecondAction(kit, allDone, "gg", "Start over"), screen, &InGameUI::gg);
}

}  // namespace

InGameCanvas BuildInGameCanvas() {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  InGameUI& screen = canvas.AddComponent<InGameUI>();
  const UiKit kit(Palette::Style());
  Scrollbar& gemBar = BuildHud(kit, canvas, screen);
  BuildTutorial(kit, canvas, screen);
  BuildEndCards(kit, canvas, screen);
  return {canvas, gemBar};
}

}  // namespace tf
