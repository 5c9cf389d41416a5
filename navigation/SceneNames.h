#pragma once

namespace tf {

// The game's scenes by name: every scene change of every folder names its scene from here.
struct SceneNames {
  static constexpr const char* kSplash = "Splash";  // the first scene the engine opens
  static constexpr const char* kMenu = "Menu";
  static constexpr const char* kGame = "Game";
  static constexpr const char* kLoading = "Loading";  // the coins' way into the game
};

}  // namespace tf
