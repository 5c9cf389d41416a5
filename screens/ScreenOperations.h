#pragma once

namespace tf {

class Operations;

// The screens' operations a scenario may call: every handler of the menu and the in-game
// screen, and the settings and social pages.
void AddScreenOperations(Operations& operations);

}  // namespace tf
