/*
 * Declares the builder the "Game" scene entry runs, which takes the shared configuration.
 */
#pragma once

namespace tf {

struct GameConfig;

void BuildGameScene(const GameConfig& config);

}  // namespace tf
