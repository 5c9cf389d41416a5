/*
 * Declares the builder of the menu scene, which takes the shared configuration.
 */
#pragma once

namespace tf {

struct GameConfig;

void BuildMenuScene(const GameConfig& config);

}  // namespace tf
