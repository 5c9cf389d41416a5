#include "app/frontends/SdlLibrary.h"

#include <cassert>

#include "platform/base/SharedLibrary.h"

namespace tf {
namespace {

// SDL2's run-time name on every Linux distribution: the game needs the library, not its
// development files.
constexpr const char* kSoname = "libSDL2-2.0.so.0";

bool mapped = false;  // Load succeeded; main thread only

LoadedTable<SdlLibrary> LoadOnce() {
  auto loading = LoadedTable<SdlLibrary>::Load(kSoname, "SDL2", [](SharedLibrary& library, SdlLibrary& table) {
#define TF_SDL_FIND(name) &&library.Find("SDL_" #name, table.name, " (SDL 2.0.14 or later is needed)")
    return true TF_SDL_FUNCTIONS(TF_SDL_FIND);
#undef TF_SDL_FIND
  });
  mapped = loading.loaded;
  return loading;
}

const LoadedTable<SdlLibrary>& Library() {
  static const LoadedTable<SdlLibrary> loading = LoadOnce();  // never unloaded: see the header
  return loading;
}

}  // namespace

const SdlLibrary* SdlLibrary::Load(std::string* why) { return Library().Get(why); }

bool SdlLibrary::Loaded() { return mapped; }

const SdlLibrary& Sdl() {
  const SdlLibrary* table = SdlLibrary::Load();
  assert(table && "SDL is called only on a window or a sound device that opened");
  return *table;
}

}  // namespace tf
