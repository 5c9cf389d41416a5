#pragma once
#include "platform/scene/Template.h"

namespace tf {

// The two board pieces. Each tile's volume sits on a child named "Tile" whose parent is the
// tile's root (the piece that falls away); the gem tile adds a child "Gem" tagged "Gem".
// Volumes reach from the floor to above the cube's centre and nearly to the cell's edge, so the
// cube's step ray of length 1.0 from a neighbouring cell meets them.
Template StartTileTemplate();
Template GemTileTemplate();

}  // namespace tf
