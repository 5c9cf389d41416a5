#include "scenes/InGameCanvas.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "screens/InGameUI.h"

namespace tf {
namespace {

// Portrait layout in reference pixels (1080×1920). The bottom row stays clear of the banner
// strip the advertising overlay puts at the very bottom.
constexpr float kMargin = 40.0f;
constexpr float kTopRow = 48.0f;
constexpr float kBottomRow = 200.0f;  // from the bottom edge to the bottom of the buttons
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kInk{0.12f, 0.13f, 0.18f, 1.0f};
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kHudButton{0.97f, 0.97f, 1.0f, 0.92f};
constexpr Color kGo{0.22f, 0.74f, 0.45f, 1.0f};
constexpr Color kGold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color kQuiet{0.88f, 0.89f, 0.93f, 1.0f};
constexpr Color kCard{1.0f, 1.0f, 1.0f, 0.96f};

void Place(GameObject& object, const RectTransform::Placement& placement) {
  object.AddComponent<RectTransform>().Set(placement);
}

// Pinned to the top (edge 0) or bottom (edge 1) of the parent, at a horizontal anchor.
RectTransform::Placement Pin(float anchorX, float edge, Vector2 position, Vector2 size) {
  return {.anchorMin = {anchorX, edge}, .anchorMax = {anchorX, edge}, .pivot = {anchorX, edge},
          .anchoredPosition = position, .sizeDelta = size};
}

RectTransform::Placement Centred(Vector2 position, Vector2 size) { return {.anchoredPosition = position, .sizeDelta = size}; }

void Paint(GameObject& object, Color color, float radius) {
  Image& image = object.AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
}

void Style(Text& text, int size, Color color, bool bold) {
  text.fontSize = size;
  text.color = color;
  text.bold = bold;
}

GameObject& Panel(const char* name, GameObject& parent) { return GameObject::Create(name, &parent); }

Text& Label(const char* name, GameObject& parent, const char* text) {
  Text& label = GameObject::Create(name, &parent).AddComponent<Text>();
  label.text = text;
  return label;
}

Button& LabelledButton(const char* name, GameObject& parent, const char* caption) {
  GameObject& object = GameObject::Create(name, &parent);
  Button& button = object.AddComponent<Button>();
  Label("Label", object, caption);
  return button;
}

// A button at `placement`, its image in `color` and its caption styled.
Button& Styled(Button& button, const RectTransform::Placement& placement, Color color, int fontSize, Color captionColor) {
  GameObject& object = button.gameObject();
  Place(object, placement);
  Paint(object, color, std::min(placement.sizeDelta.y * 0.3f, 48.0f));
  Style(*object.transform().GetChild(0).gameObject().GetComponent<Text>(), fontSize, captionColor, true);
  return button;
}

// A centred card with a title at the top; its buttons go below the title.
GameObject& Card(const char* name, GameObject& parent, const char* title) {
  GameObject& card = Panel(name, parent);
  Place(card, Centred({0, -80}, {880, 690}));  // above the tutorial card, which may stay
  Paint(card, kCard, 48);
  Text& heading = Label("Title", card, title);
  Place(heading.gameObject(), Pin(0.5f, 0, {0, 50}, {780, 220}));
  Style(heading, 80, kInk, true);
  return card;
}

// Controls that only call an operation of the screen.
void Calls(Button& button, InGameUI& screen, void (InGameUI::*operation)()) { button.onClick.AddListener(&screen, operation); }

}  // namespace

Scrollbar& BuildInGameCanvas() {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  InGameUI& screen = canvas.AddComponent<InGameUI>();

  // The playing HUD: home | level | restart along the top with the gem bar under the level;
  // skip | coin skip | share along the bottom.
  GameObject& hud = Panel("m_HUDUI", canvas);
  screen.m_HUDUI = &hud;
  Text& level = Label("m_LevelNo", hud, "");
  Place(level.gameObject(), Pin(0.5f, 0, {0, kTopRow}, {520, 120}));
  Paint(level.gameObject(), kShade, 60);
  Style(level, 64, kWhite, true);
  screen.m_LevelNo = &level;
  GameObject& barObject = GameObject::Create("Scrollbars", &hud);
  Place(barObject, Pin(0.5f, 0, {0, kTopRow + 150}, {640, 36}));
  Paint(barObject, kShade, 18);
  Scrollbar& gemBar = barObject.AddComponent<Scrollbar>();
  gemBar.fillColor = kGold;
  // Created in reading order, which is also the order Tab walks them.
  const Vector2 corner{220, 120};
  screen.m_HomeButton = &Styled(LabelledButton("m_HomeButton", hud, "Home"), Pin(0, 0, {kMargin, kTopRow}, corner),
                                kHudButton, 38, kInk);
  screen.m_RestartButton = &Styled(LabelledButton("m_RestartButton", hud, "Restart"), Pin(1, 0, {-kMargin, kTopRow}, corner),
                                   kHudButton, 38, kInk);
  const Vector2 bottom{220, 130};
  screen.m_SkipButton = &Styled(LabelledButton("m_SkipButton", hud, "Skip"), Pin(0, 1, {kMargin, -kBottomRow}, bottom),
                                kHudButton, 44, kInk);
  Button& coinSkip = Styled(LabelledButton("Button_Nextgg", hud, "Skip for 1000 coins"),
                            Pin(0.5f, 1, {0, -kBottomRow}, {500, 130}), kGold, 38, kInk);
  Calls(coinSkip, screen, &InGameUI::Button_Nextgg);
  screen.m_ShareButton = &Styled(LabelledButton("m_ShareButton", hud, "Share"), Pin(1, 1, {-kMargin, -kBottomRow}, bottom),
                                 kHudButton, 44, kInk);

  // The tutorial: a dark card above the bottom row, clear of the board in the middle.
  GameObject& tutorial = Panel("m_Tutorials", canvas);
  Place(tutorial, Pin(0.5f, 1, {0, -kBottomRow - 180}, {960, 240}));
  Paint(tutorial, {0.0f, 0.0f, 0.0f, 0.55f}, 36);
  screen.m_Tutorials = &tutorial;
  Text& hint = Label("Hint", tutorial, "Swipe to slide the cube. Every tile you leave falls away: take every gem.");
  hint.gameObject().AddComponent<RectTransform>().Fill(32);
  Style(hint, 42, kWhite, false);

  GameObject& complete = Card("m_LevelCompleteUi", canvas, "Level complete!");
  screen.m_LevelCompleteUi = &complete;
  screen.m_NextButton = &Styled(LabelledButton("m_NextButton", complete, "Next"), Pin(0.5f, 0, {0, 290}, {620, 170}),
                                kGo, 72, kWhite);
  screen.m_HomeButtonReset = &Styled(LabelledButton("m_HomeButtonReset", complete, "Home"),
                                     Pin(0.5f, 0, {0, 500}, {620, 130}), kQuiet, 48, kInk);

  GameObject& allDone = Card("m_AllLevelComplete", canvas, "You finished every level!");
  screen.m_AllLevelComplete = &allDone;
  Calls(Styled(LabelledButton("Button_Restartg", allDone, "Play again"), Pin(0.5f, 0, {0, 290}, {620, 170}), kGo, 64, kWhite),
        screen, &InGameUI::Button_Restartg);
  Calls(Styled(LabelledButton("gg", allDone, "Start over"), Pin(0.5f, 0, {0, 500}, {620, 130}), kQuiet, 48, kInk), screen,
        &InGameUI::gg);
  return gemBar;
}

}  // namespace tf
