#pragma once
#include "platform/base/Color.h"
#include "platform/scene/Template.h"

namespace tf {

// What the board's pieces are drawn with.
struct TileTemplates {
  static constexpr Color kTileColour{0.94f, 0.94f, 0.97f, 1.0f};  // the "Tile" material's, unthemed
  static constexpr const char* kStoneMaterial = "GemStone";          // the stones, in the theme's gem colour
};

// The two board pieces. Each tile's volume sits on a child named "Tile" whose parent is the
// tile's root (the piece that falls away); the gem tile adds a child "Gem" tagged "Gem".
// Volumes reach from the floor to above the cube's centre and nearly to the cell's edge, so the
// cube's step ray of length 1.0 from a neighbouring cell meets them.
Template StartTileTemplate();
Template GemTileTemplate();

}  // namespace tf
