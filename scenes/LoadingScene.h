#pragma once

namespace tf {

struct GameConfig;

// "Loading": the coins' way into the game, from the menu's Coins button: a filling bar under a
// title, and the loading screen that opens "Game" 2.5 seconds later.
void BuildLoadingScene(const GameConfig& config);

}  // namespace tf
