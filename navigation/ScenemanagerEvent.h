#pragma once
#include <string_view>

namespace tf {

// The scene changes of the HUD, of level completion and of the reward programme.
struct ScenemanagerEvent {
  static void LoadScene(std::string_view _sceneName);
  // Loads the active scene again by its own name: the scene starts over from its beginning.
  static void RestartSccene();
  // A background load whose handle nobody keeps; it activates as soon as it is ready.
  static void LoadSceneAsync(std::string_view _sceneName);
};

}  // namespace tf
