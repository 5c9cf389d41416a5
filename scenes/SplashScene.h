/*
 * Declares the call that builds the splash scene from the config.
 */
#pragma once

namespace tf {

struct GameConfig;

void BuildSplashScene(const GameConfig& config);

}  // namespace tf
