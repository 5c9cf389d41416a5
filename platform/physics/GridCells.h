#pragma once
// Cell arithmetic shared by the physics' grid, ray and contact code. Private to this folder.
#include <cmath>
#include <cstdint>

#include "platform/physics/Physics.h"

namespace tf::grid {

// Cell coordinates are packed 21 bits per axis; volumes beyond that reach skip the grid.
inline constexpr int kCellLimit = 1 << 20;

// Floor without a library call; v is already clamped into the int range.
inline int Floor(float v) {
  const int truncated = static_cast<int>(v);
  return v < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

inline int CellOf(float v, float origin) {
  const float cell = (v - origin) * (1.0f / Physics::kCellSize);
  if (!(cell > -kCellLimit)) return -kCellLimit;  // NaN too
  if (cell >= kCellLimit - 1) return kCellLimit - 1;
  return Floor(cell);
}

inline glm::ivec3 CellOf(Vector3 v) {
  return {CellOf(v.x, Physics::kCellOrigin.x), CellOf(v.y, Physics::kCellOrigin.y), CellOf(v.z, Physics::kCellOrigin.z)};
}

// Never equal to CellTable::kEmptyKey: each axis takes 21 bits, so the top bit stays clear.
inline std::uint64_t Pack(glm::ivec3 cell) {
  const auto axis = [](int v) { return static_cast<std::uint64_t>(v + kCellLimit); };
  return (axis(cell.x) << 42) | (axis(cell.y) << 21) | axis(cell.z);
}

inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace tf::grid
