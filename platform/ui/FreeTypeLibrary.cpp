#include "platform/ui/FreeTypeLibrary.h"

#include <dlfcn.h>

namespace tf {
namespace {

// FreeType 2's run-time name; the game needs the library, not its development files.
constexpr const char* kSoname = "libfreetype.so.6";

struct Loading {
  FreeTypeLibrary table;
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
  void* library = ::dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = ::dlerror();
    result.failure = std::string("FreeType cannot be loaded (") + (why ? why : kSoname) + ")";
    return result;
  }
#define TF_FREETYPE_FIND(name)                                        \
  if (!Find(library, "FT_" #name, result.table.name)) {               \
    result.failure = std::string(kSoname) + " has no FT_" #name;      \
    return result;                                                    \
  }
  TF_FREETYPE_FUNCTIONS(TF_FREETYPE_FIND)
#undef TF_FREETYPE_FIND
  result.loaded = true;
  return result;
}

}  // namespace

const FreeTypeLibrary* FreeTypeLibrary::Load(std::string* why) {
  static const Loading loading = LoadOnce();  // never unloaded: see the header
  if (!loading.loaded && why != nullptr) *why = loading.failure;
  return loading.loaded ? &loading.table : nullptr;
}

}  // namespace tf
