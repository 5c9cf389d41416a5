#pragma once

namespace tf {

class Scrollbar;

// The in-game screen: the playing HUD with the gem bar, the tutorial, the level-complete and
// all-levels panels, each control named after the field or operation it serves. Returns the
// gem bar for the player's controller.
Scrollbar& BuildInGameCanvas();

}  // namespace tf
