/*
 * Builds folder paths from the environment, which is read again on each call, so nothing is
 * cached. Both per-user folders share one helper that tries the XDG variable, then HOME, then the
 * temp root; the temp folder maker is the one function here that touches the disk to create
 * something.
 */
#include "platform/data/DataPaths.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace tf {
namespace {
constexpr const char* kAppFolder = "tilefall";

// An unset variable and an empty one mean the same here.
const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::filesystem::path TempRoot() {
  std::error_code error;
  std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : temp;  // a bad TMPDIR must not stop the game
}

std::filesystem::path AppFolder(const char* xdgVariable, const char* underHome) {
  if (const char* xdg = Env(xdgVariable)) {
    std::filesystem::path base(xdg);
    // Normalised as text, without looking at the disk: /data/../save becomes /save/tilefall. A
    // relative value falls through to HOME.
    if (base.is_absolute()) return (base / kAppFolder).lexically_normal();
  }
  if (const char* home = Env("HOME")) return (std::filesystem::path(home) / underHome / kAppFolder).lexically_normal();
  return TempRoot() / kAppFolder;
}
}  // namespace

std::filesystem::path DataPaths::UserDataFolder() { return AppFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path DataPaths::CacheFolder() { return AppFolder("XDG_CACHE_HOME", ".cache"); }

std::filesystem::path DataPaths::MakeTempFolder(std::string_view prefix) {
  std::string name(prefix);
  for (char& c : name) {
    // A slash would point into a subfolder, and a NUL would end the template before its X's.
    if (c == '/' || c == '\0') c = '_';
  }
  std::string pattern = (TempRoot() / (name + "XXXXXX")).string();
  // mkdtemp writes the chosen suffix over the X's, so it needs a writable, NUL-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) {
    throw std::filesystem::filesystem_error("cannot create a temp folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  }
  return std::filesystem::path(buffer.data());
}

}  // namespace tf
