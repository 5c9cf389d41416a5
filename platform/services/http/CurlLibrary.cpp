#include "platform/services/http/CurlLibrary.h"

#include <cassert>

#include "platform/base/SharedLibrary.h"

namespace tf {
namespace {

// libcurl's run-time name since 7.16; the game needs the library, not its development files.
constexpr const char* kSoname = "libcurl.so.4";

struct Loading {
  CurlLibrary table;
  bool loaded = false;
  std::string failure;
};

Loading LoadOnce() {
  Loading result;
  SharedLibrary library(kSoname, "libcurl");
  if (!library.opened()) {
    result.failure = library.failure();
    return result;
  }
#define TF_CURL_FIND(name)                                                    \
  if (!library.Find("curl_" #name, result.table.name, " (a newer libcurl is needed)")) { \
    result.failure = library.failure();                                         \
    return result;                                                              \
  }
  TF_CURL_FUNCTIONS(TF_CURL_FIND)
#undef TF_CURL_FIND
  result.loaded = true;
  return result;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string* why) {
  static const Loading loading = LoadOnce();  // never unloaded: see the header
  if (!loading.loaded && why != nullptr) *why = loading.failure;
  return loading.loaded ? &loading.table : nullptr;
}

const CurlLibrary& Curl() {
  const CurlLibrary* table = CurlLibrary::Load();
  assert(table && "libcurl is called only once the client has loaded it");
  return *table;
}

}  // namespace tf
