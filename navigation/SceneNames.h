#pragma once

namespace tf::scenes {

// The first scene the engine opens.
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kGame = "Game";

}  // namespace tf::scenes
