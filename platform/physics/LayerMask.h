#pragma once
#include <cstdint>

namespace tf {

// A set of object layers (GameObject::layer, 0..31): bit n stands for layer n.
using LayerMask = std::uint32_t;

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// Layers outside 0..31 belong to no mask.
constexpr bool LayerInMask(int layer, LayerMask mask) {
  return layer >= 0 && layer < 32 && (mask & LayerBit(layer)) != 0;
}

}  // namespace tf
