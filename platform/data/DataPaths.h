#pragma once
#include <filesystem>
#include <string_view>

namespace tf {

// Where the game keeps its files on the device, following the XDG base directory rules.
class DataPaths {
 public:
  // $XDG_DATA_HOME/tilefall when XDG_DATA_HOME is an absolute path (a relative or empty one is
  // ignored, as XDG says), else $HOME/.local/share/tilefall, else <temp>/tilefall when HOME is
  // unset or empty. Never creates the folder and never throws.
  static std::filesystem::path UserDataFolder();

  // Same rules with $XDG_CACHE_HOME and $HOME/.cache.
  static std::filesystem::path CacheFolder();

  // Creates a new, empty folder <temp>/<prefix>XXXXXX with a unique suffix (mkdtemp, mode 0700)
  // and returns it; the caller removes it. A '/' or NUL in the prefix becomes '_'.
  // Throws std::filesystem::filesystem_error when the folder cannot be created.
  static std::filesystem::path MakeTempFolder(std::string_view prefix);
};

}  // namespace tf
