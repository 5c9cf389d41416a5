#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/LevelFile.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace tf {

// Builds the board of the current level when the game scene starts: a start tile per '1'
// cell and a gem tile per '0' cell, centred on the origin (x along a row, z across rows).
// A board with a side past `largestSide` is not built (one log line says so). On a board with
// no start tile the cube waits off the board, beyond its nearest left corner, where no move
// reaches a tile: nothing is taken and the level cannot be won; one log line says so.
class LevelCreator : public Component {
 public:
  std::optional<std::string> m_LevelsData;
  std::vector<std::string> mapData;
  Template m_TileWithPlayer;
  Template m_TileWithGem;
  int gg = 0;
  int largestSide = LevelFile::kLargestSide;

  // The board must stand before the game manager counts the gems at its own Start.
  static constexpr int kExecutionOrder = -100;
  int ExecutionOrder() const override { return kExecutionOrder; }

  void Start() override;

 private:
  void WaitOffTheBoard(float cx, float cz);
};

}  // namespace tf
