#pragma once
#include <filesystem>
#include <system_error>

#include "platform/data/DataPaths.h"

namespace tf {

// A folder of the fuzzing process's own for the files one input needs (a store and its -wal,
// -shm and moved-aside copies). Fresh() empties it before each input, so no input sees the
// leftovers of another; the folder goes when the process ends normally.
class FuzzFolder {
 public:
  explicit FuzzFolder(const char* prefix) : path_(DataPaths::MakeTempFolder(prefix)) {}
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  const std::filesystem::path& Fresh() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored))
      std::filesystem::remove_all(entry.path(), ignored);
    return path_;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tf
