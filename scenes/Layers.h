#pragma once

namespace tf::scenes {

// Board volumes (tiles and gems) sit on their own layer so the cube's step ray can mask
// everything else out.
inline constexpr int kBoardLayer = 8;
inline constexpr unsigned kBoardMask = 1u << kBoardLayer;

}  // namespace tf::scenes
