// The grid's cell table on its own: cells found again after the table grows, and a clear that
// forgets every cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/physics/CellTable.h"
#include "platform/physics/GridCells.h"

namespace tf {
namespace {

// Packed cells as the grid makes them: a board and a few layers below it, plus the corners of
// the packed range (the lowest corner packs to 0).
std::vector<std::uint64_t> BoardKeys() {
  std::vector<std::uint64_t> keys;
  for (int y : {0, 1, -3, -40})
    for (int x = -20; x < 20; ++x)
      for (int z = -20; z < 20; ++z) keys.push_back(grid::Pack({x, y, z}));
  keys.push_back(grid::Pack(glm::ivec3(-grid::kCellLimit)));
  keys.push_back(grid::Pack(glm::ivec3(grid::kCellLimit - 1)));
  return keys;
}

TEST(CellTableTest, EveryCellKeepsItsOwnMembersThroughGrowth) {
  CellTable table;
  EXPECT_EQ(table.Find(grid::Pack({0, 0, 0})), nullptr);
  const std::vector<std::uint64_t> keys = BoardKeys();
  for (std::uint32_t i = 0; i < keys.size(); ++i) {
    EXPECT_TRUE(table.Get(keys[i]).empty());
    table.Get(keys[i]).push_back(i);
  }
  for (std::uint32_t i = 0; i < keys.size(); ++i) {
    const CellTable::Members* members = table.Find(keys[i]);
    ASSERT_NE(members, nullptr) << "cell " << i;
    EXPECT_EQ(*members, CellTable::Members{i}) << "cell " << i;
  }
  EXPECT_EQ(table.Find(grid::Pack({0, 2, 0})), nullptr);
}

TEST(CellTableTest, ClearForgetsEveryCellAndTheTableFillsAgain) {
  CellTable table;
  const std::vector<std::uint64_t> keys = BoardKeys();
  for (std::uint64_t key : keys) table.Get(key).push_back(1);
  table.Clear();
  for (std::uint64_t key : keys) ASSERT_EQ(table.Find(key), nullptr);
  table.Get(keys[5]).push_back(2);
  EXPECT_EQ(*table.Find(keys[5]), CellTable::Members{2});
  EXPECT_EQ(table.Find(keys[6]), nullptr);
}

}  // namespace
}  // namespace tf
