#include "platform/ui/FreeTypeLibrary.h"

#include "platform/base/SharedLibrary.h"

namespace tf {
namespace {

// FreeType 2's run-time name; the game needs the library, not its development files.
constexpr const char* kSoname = "libfreetype.so.6";

struct Loading {
  FreeTypeLibrary table;
  bool loaded = false;
  std::string failure;
};

Loading LoadOnce() {
  Loading result;
  SharedLibrary library(kSoname, "FreeType");
  if (!library.opened()) {
    result.failure = library.failure();
    return result;
  }
#define TF_FREETYPE_FIND(name)                                                    \
  if (!library.Find("FT_" #name, result.table.name, "")) { \
    result.failure = library.failure();                                         \
    return result;                                                              \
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
