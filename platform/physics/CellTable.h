#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tf {

// Open-addressing hash table from a packed grid cell to the volumes binned in it. A cell, once
// used, stays until Clear: the physics clears the whole table when the grid empties.
class CellTable {
 public:
  using Members = std::vector<std::uint32_t>;
  static constexpr std::uint64_t kEmptyKey = ~std::uint64_t{0};  // marks a free slot; never a key

  // The cell's members, or null if the cell was never used. Inline: rays and contacts look up
  // a cell per step.
  Members* Find(std::uint64_t key) {
    if (keys_.empty()) return nullptr;
    const size_t mask = keys_.size() - 1;
    for (size_t i = Home(key, mask);; i = (i + 1) & mask) {
      if (keys_[i] == key) return &members_[slots_[i]];
      if (keys_[i] == kEmptyKey) return nullptr;
    }
  }
  // The cell's members, empty on first use. Valid until the next Get or Clear.
  Members& Get(std::uint64_t key);
  void Clear();

 private:
  static size_t Home(std::uint64_t key, size_t mask) { return (key * 0x9E3779B97F4A7C15ull) >> 40 & mask; }
  void Grow();

  std::vector<std::uint64_t> keys_;   // kEmptyKey where free; the size is a power of two
  std::vector<std::uint32_t> slots_;  // index into members_ for each used key
  std::vector<Members> members_;
};

}  // namespace tf
