// The trivial program linked to SDL2: what loading SDL costs a process before it does
// anything. Asking SDL its version keeps the link (and loads nothing more).
#include <SDL.h>

#include <iostream>

int main() {
  SDL_version version{};
  SDL_GetVersion(&version);
  std::cout << "first " << static_cast<int>(version.major) << std::endl;
  return 0;
}
