#include "core/LevelFile.h"

#include "platform/data/KeyValueStore.h"
#include "platform/data/Store.h"

namespace tf {

int LevelFile::StoredLevel() { return Store::GetInt("Level"); }

std::string LevelFile::ResourceName(int storedLevel) {
  // Widened so that a stored index at the very top of int still names a file, not garbage.
  return "Level" + std::to_string(static_cast<long long>(storedLevel) + 1);
}

}  // namespace tf
