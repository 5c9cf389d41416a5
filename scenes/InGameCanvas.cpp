#include "scenes/InGameCanvas.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "screens/InGameUI.h"

namespace tf {
namespace {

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

// Controls that only call an operation of the screen.
void Calls(Button& button, InGameUI& screen, void (InGameUI::*operation)()) { button.onClick.AddListener(&screen, operation); }

}  // namespace

Scrollbar& BuildInGameCanvas() {
  GameObject& canvas = GameObject::Create("Canvas");
  InGameUI& screen = canvas.AddComponent<InGameUI>();

  GameObject& hud = Panel("m_HUDUI", canvas);
  screen.m_HUDUI = &hud;
  screen.m_LevelNo = &Label("m_LevelNo", hud, "");
  Scrollbar& gemBar = GameObject::Create("Scrollbars", &hud).AddComponent<Scrollbar>();
  screen.m_RestartButton = &LabelledButton("m_RestartButton", hud, "Restart");
  screen.m_SkipButton = &LabelledButton("m_SkipButton", hud, "Skip");
  screen.m_ShareButton = &LabelledButton("m_ShareButton", hud, "Share");
  screen.m_HomeButton = &LabelledButton("m_HomeButton", hud, "Home");
  Calls(LabelledButton("Button_Nextgg", hud, "Skip for 1000 coins"), screen, &InGameUI::Button_Nextgg);

  GameObject& tutorial = Panel("m_Tutorials", canvas);
  screen.m_Tutorials = &tutorial;
  Label("Hint", tutorial, "Swipe to slide the cube. Every tile you leave falls away: take every gem.");

  GameObject& complete = Panel("m_LevelCompleteUi", canvas);
  screen.m_LevelCompleteUi = &complete;
  Label("Title", complete, "Level complete!");
  screen.m_NextButton = &LabelledButton("m_NextButton", complete, "Next");
  screen.m_HomeButtonReset = &LabelledButton("m_HomeButtonReset", complete, "Home");

  GameObject& allDone = Panel("m_AllLevelComplete", canvas);
  screen.m_AllLevelComplete = &allDone;
  Label("Title", allDone, "You finished every level!");
  Calls(LabelledButton("Button_Restartg", allDone, "Play again"), screen, &InGameUI::Button_Restartg);
  Calls(LabelledButton("gg", allDone, "Start over"), screen, &InGameUI::gg);
  return gemBar;
}

}  // namespace tf
