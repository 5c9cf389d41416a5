#include "app/frontends/SdlLibrary.h"

#include <dlfcn.h>

#include <cassert>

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

template <class Function>
bool Find(void* library, const char* name, Function& entry) {
  entry = reinterpret_cast<Function>(::dlsym(library, name));
  return entry != nullptr;
}

Loading LoadOnce() {
  Loading result;
  // Local: SDL's names stay out of the game's own lookups; the table is the only way in.
  void* library = ::dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = ::dlerror();
    result.failure = std::string("SDL2 cannot be loaded (") + (why ? why : kSoname) + ")";
    return result;
  }
#define TF_SDL_FIND(name)                                                               \
  if (!Find(library, "SDL_" #name, result.table.name)) {                                \
    result.failure = std::string(kSoname) + " has no SDL_" #name " (SDL 2.0.14 or later is needed)"; \
    return result;                                                                      \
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
