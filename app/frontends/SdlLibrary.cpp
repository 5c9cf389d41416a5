#include "app/frontends/SdlLibrary.h"

#include <cassert>

#include "platform/base/SharedLibrary.h"

namespace tf {
namespace {

// SDL2's run-time name on every Linux distribution: the game needs the library, not its
// development files.
constexpr const char* kSoname = "libSDL2-2.0.so.0";

bool mapped = false;  // Load succeeded; main thread only

struct Loading {
  SdlLibrary table;
  bool loaded = false;
  std::string failure;
};

Loading LoadOnce() {
  Loading result;
  SharedLibrary library(kSoname, "SDL2");
  if (!library.opened()) {
    result.failure = library.failure();
    return result;
  }
#define TF_SDL_FIND(name)                                                    \
  if (!library.Find("SDL_" #name, result.table.name, " (SDL 2.0.14 or later is needed)")) { \
    result.failure = library.failure();                                         \
    return result;                                                              \
  }
  TF_SDL_FUNCTIONS(TF_SDL_FIND)
#undef TF_SDL_FIND
  result.loaded = true;
  mapped = true;
  return result;
}

const Loading& Library() {
  static const Loading loading = LoadOnce();  // never unloaded: see the header
  return loading;
}

}  // namespace

const SdlLibrary* SdlLibrary::Load(std::string* why) {
  const Loading& loading = Library();
  if (!loading.loaded && why != nullptr) *why = loading.failure;
  return loading.loaded ? &loading.table : nullptr;
}

bool SdlLibrary::Loaded() { return mapped; }

const SdlLibrary& Sdl() {
  const SdlLibrary* table = SdlLibrary::Load();
  assert(table && "SDL is called only on a window or a sound device that opened");
  return *table;
}

}  // namespace tf
