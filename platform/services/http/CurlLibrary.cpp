#include "platform/services/http/CurlLibrary.h"

#include <dlfcn.h>

#include <cassert>

namespace tf {
namespace {

// libcurl's run-time name since 7.16; the game needs the library, not its development files.
constexpr const char* kSoname = "libcurl.so.4";

struct Loading {
  CurlLibrary table;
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
    result.failure = std::string("libcurl cannot be loaded (") + (why ? why : kSoname) + ")";
    return result;
  }
#define TF_CURL_FIND(name)                                                                              \
  if (!Find(library, "curl_" #name, result.table.name)) {                                               \
    result.failure = std::string(kSoname) + " has no curl_" #name " (a newer libcurl is needed)"; \
    return result;                                                                                      \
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
