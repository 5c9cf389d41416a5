#pragma once
#include <SDL.h>

#include <string>

namespace tf {

// The SDL2 functions the window and the sound device call, looked up in libSDL2-2.0.so.0 when
// the first of them opens. The game does not link SDL: a headless run, and every run up to
// its first window or sound, never maps SDL or the dozens of libraries SDL pulls in (X11,
// Wayland, PulseAudio, ALSA...), which would cost more than the rest of the start put together.
//
// Each entry has the type of the SDL function of the same name (SDL_ dropped), from SDL's own
// header, so a call reads as SDL documents it: `Sdl().CreateWindow(...)`.
//
// Main thread only, like the front-ends; SDL's audio thread calls back into the game, never
// through this table. Once loaded, SDL stays mapped until the process ends: its threads and
// handlers may still run in it.
struct SdlLibrary {
#define TF_SDL_FUNCTIONS(X)                                                                                              \
  X(InitSubSystem) X(QuitSubSystem) X(WasInit) X(GetError) X(SetHint) X(PollEvent) X(GetCurrentVideoDriver)           \
  X(CreateWindow) X(DestroyWindow) X(GetWindowPosition) X(GetWindowSize) X(SetWindowFullscreen) X(CreateRenderer)     \
  X(DestroyRenderer) X(RenderSetLogicalSize) X(SetRenderDrawColor) X(RenderClear) X(RenderCopy) X(RenderPresent)      \
  X(CreateTexture) X(DestroyTexture) X(UpdateTexture) X(StartTextInput) X(StopTextInput) X(GetKeyName)                \
  X(SetClipboardText) X(OpenURL) X(OpenAudioDevice) X(CloseAudioDevice) X(PauseAudioDevice) X(GetAudioDeviceStatus) \
  X(GetPlatform)
#define TF_SDL_ENTRY(name) decltype(&::SDL_##name) name = nullptr;
  TF_SDL_FUNCTIONS(TF_SDL_ENTRY)
#undef TF_SDL_ENTRY

  // The table, loading SDL on the first call of the process; null when SDL cannot be loaded
  // or lacks one of the functions, with the one line that says why in `why` (every call
  // after a failure fails the same way).
  static const SdlLibrary* Load(std::string* why = nullptr);
  // True once Load has succeeded: SDL is mapped. Asking never loads it.
  static bool Loaded();
};

// The table, for code that runs on a window or a sound device that opened, where Load has
// succeeded (asserts it); loads SDL when nothing has yet (a test's synthetic events).
const SdlLibrary& Sdl();

}  // namespace tf
