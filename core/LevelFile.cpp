#include "core/LevelFile.h"

#include "core/LevelRow.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Store.h"

namespace tf {

int LevelFile::StoredLevel() { return Store::GetInt("Level"); }

std::string LevelFile::ResourceName(int storedLevel) {
  // Widened so that a stored index at the very top of int still names a file, not garbage.
  return "Level" + std::to_string(static_cast<long long>(storedLevel) + 1);
}

bool LevelFile::Fits(const std::vector<std::string>& rows, int largestSide) {
  if (rows.size() > static_cast<size_t>(largestSide)) return false;
  for (const std::string& row : rows) {
    // A row of more bytes than the limit's four-byte cells is too wide whatever it holds.
    if (row.size() > static_cast<size_t>(largestSide) * 4 || LevelRow::Width(row) > largestSide) return false;
  }
  return true;
}

}  // namespace tf
