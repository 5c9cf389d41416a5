/*
 * Adds cells by linear probing; growth rehashes keys and slots, while each cell keeps its index in
 * members_.
 */
#include "platform/physics/CellTable.h"

#include <algorithm>

namespace tf {

CellTable::Members& CellTable::Get(std::uint64_t key) {
  if (Members* found = Find(key)) return *found;
  // A free slot must always remain, or the probe loops would never end. With 64 slots, the 33rd
  // cell grows the table: 33 * 2 > 64.
  if ((members_.size() + 1) * 2 > keys_.size()) Grow();  // at most half full
  const size_t mask = keys_.size() - 1;
  size_t i = Home(key, mask);
  while (keys_[i] != kEmptyKey) i = (i + 1) & mask;
  keys_[i] = key;
  slots_[i] = static_cast<std::uint32_t>(members_.size());
  return members_.emplace_back();
}

void CellTable::Grow() {
  // Starting at 64 and doubling keeps the size a power of two, which the mask needs.
  const size_t capacity = std::max<size_t>(64, keys_.size() * 2);
  std::vector<std::uint64_t> oldKeys(capacity, kEmptyKey);
  std::vector<std::uint32_t> oldSlots(capacity, 0);
  oldKeys.swap(keys_);
  oldSlots.swap(slots_);
  const size_t mask = capacity - 1;
  for (size_t j = 0; j < oldKeys.size(); ++j) {
    if (oldKeys[j] == kEmptyKey) continue;
    size_t i = Home(oldKeys[j], mask);
    while (keys_[i] != kEmptyKey) i = (i + 1) & mask;
    keys_[i] = oldKeys[j];
    slots_[i] = oldSlots[j];
  }
}

void CellTable::Clear() {
  keys_.clear();
  slots_.clear();
  members_.clear();
}

}  // namespace tf
