#include "platform/ui/FreeTypeLibrary.h"

#include "platform/base/SharedLibrary.h"

namespace tf {
namespace {

// FreeType 2's run-time name; the game needs the library, not its development files.
constexpr const char* kSoname = "libfreetype.so.6";

const LoadedTable<FreeTypeLibrary>& Library() {
  // Never unloaded: see the header.
  static const auto loading = LoadedTable<FreeTypeLibrary>::Load(kSoname, "FreeType", [](SharedLibrary& library, FreeTypeLibrary& table) {
#define TF_FREETYPE_FIND(name) &&library.Find("FT_" #name, table.name, "")
    return true TF_FREETYPE_FUNCTIONS(TF_FREETYPE_FIND);
#undef TF_FREETYPE_FIND
  });
  return loading;
}

}  // namespace

const FreeTypeLibrary* FreeTypeLibrary::Load(std::string* why) { return Library().Get(why); }

}  // namespace tf
