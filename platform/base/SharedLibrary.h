#pragma once
#include <dlfcn.h>

#include <string>

namespace tf {

// A system library opened when first needed rather than linked, so a run that never needs it
// never maps it: opened local (its names stay out of the game's own lookups) and never closed,
// its functions looked up by name into a table of the caller's.
class SharedLibrary {
 public:
  // `what` names the library in the failure line ("SDL2", "libcurl").
  SharedLibrary(const char* soname, const char* what) : soname_(soname), handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
      const char* why = ::dlerror();
      failure_ = std::string(what) + " cannot be loaded (" + (why ? why : soname) + ")";
    }
  }

  bool opened() const { return handle_ != nullptr; }
  // Why the last step failed: the open, or a function the library lacks.
  const std::string& failure() const { return failure_; }

  // `entry` set to the function `name`; false, with failure() naming it and `needs` (such as
  // " (a newer libcurl is needed)"), when the library lacks it.
  template <class Function>
  bool Find(const std::string& name, Function& entry, const char* needs = "") {
    entry = handle_ ? reinterpret_cast<Function>(::dlsym(handle_, name.c_str())) : nullptr;
    if (entry == nullptr && handle_ != nullptr) failure_ = std::string(soname_) + " has no " + name + needs;
    return entry != nullptr;
  }

 private:
  const char* soname_;
  void* handle_;
  std::string failure_;
};

// A library's table of functions, filled once when it is first needed: `findAll(library,
// table)` looks every function up and says whether it found them all. A failure keeps the line
// that says why.
template <class Table>
struct LoadedTable {
  Table table{};
  bool loaded = false;
  std::string failure;

  template <class FindAll>
  static LoadedTable Load(const char* soname, const char* what, FindAll findAll) {
    LoadedTable result;
    SharedLibrary library(soname, what);
    result.loaded = library.opened() && findAll(library, result.table);
    if (!result.loaded) result.failure = library.failure();
    return result;
  }

  // The table; null, with `why` (when given) set to the failure, when the library did not load.
  const Table* Get(std::string* why) const {
    if (!loaded && why != nullptr) *why = failure;
    return loaded ? &table : nullptr;
  }
};

}  // namespace tf
