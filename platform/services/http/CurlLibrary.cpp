#include "platform/services/http/CurlLibrary.h"

#include <cassert>

#include "platform/base/SharedLibrary.h"

namespace tf {
namespace {

// libcurl's run-time name since 7.16; the game needs the library, not its development files.
constexpr const char* kSoname = "libcurl.so.4";

const LoadedTable<CurlLibrary>& Library() {
  // Never unloaded: see the header.
  static const auto loading = LoadedTable<CurlLibrary>::Load(kSoname, "libcurl", [](SharedLibrary& library, CurlLibrary& table) {
#define TF_CURL_FIND(name) &&library.Find("curl_" #name, table.name, " (a newer libcurl is needed)")
    return true TF_CURL_FUNCTIONS(TF_CURL_FIND);
#undef TF_CURL_FIND
  });
  return loading;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string* why) { return Library().Get(why); }

const CurlLibrary& Curl() {
  const CurlLibrary* table = CurlLibrary::Load();
  assert(table && "libcurl is called only once the client has loaded it");
  return *table;
}

}  // namespace tf
