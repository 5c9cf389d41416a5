#pragma once
// The real screens, seen through the view a terminal is connected to: the menu, the game and
// the panels that open over them, with the shipped settings.
#include <string>

#include "app/GameView.h"
#include "app/frontends/TerminalTexts.h"
#include "navigation/SceneNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "tests/support/ProgrammeFixture.h"

namespace tf::testing {

class TerminalScreensTest : public ProgrammeTest {
 protected:
  TerminalScreensTest() { store().SetString("Concent", "true"); }  // past the first-run ads question

  void OpenScene(const char* name) {
    game.engine.scenes().RequestLoad(name);
    Frames(2);
  }
  // The game as a returning player sees it: the coin programme's first-run card was offered.
  void OpenGame() {
    store().SetInt("ShPr2", 1);
    Open();
    Frames(1);
  }
  static bool Shows(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }

  UiDrawList DrawList() { return UiDrawListBuilder::Build(game.engine.world(), &view.input()); }

  GameView view{game.engine, 80, 48, /*drawOnRead=*/true};
};

}  // namespace tf::testing
