#pragma once

namespace tf {

class SceneManager;
struct GameConfig;

// Registers the builders of every scene of the game; the splash comes first.
void RegisterGameScenes(SceneManager& scenes, const GameConfig& config);

}  // namespace tf
