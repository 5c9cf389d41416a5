#pragma once

namespace tf {

class GameObject;
class Scrollbar;

// The player's cube "Player": mover, controller, its volume and its visible body (first child,
// hidden when the level is won). The start tile brings it to its cell.
GameObject& BuildPlayerCube(Scrollbar* gemBar);

}  // namespace tf
