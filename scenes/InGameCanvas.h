#pragma once

namespace tf {

class GameObject;
class Scrollbar;

// The in-game screen's root and the gem bar the player's controller fills.
struct InGameCanvas {
  GameObject& canvas;
  Scrollbar& gemBar;
};

// The in-game screen: the playing HUD with the gem bar, the tutorial, the level-complete and
// all-levels panels, each control named after the field or operation it serves.
InGameCanvas BuildInGameCanvas();
// The card past the last level, `m_AllDone`: built last, so it dims everything else on the
// canvas, the reward programme's controls included.
void BuildAllDoneCard(GameObject& canvas);

}  // namespace tf
