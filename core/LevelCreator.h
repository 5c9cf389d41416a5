#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace tf {

// Builds the board of the current level when the game scene starts: a start tile per '1'
// cell and a gem tile per '0' cell, centred on the origin (x along a row, z across rows).
class LevelCreator : public Component {
 public:
  std::optional<std::string> m_LevelsData;
  std::vector<std::string> mapData;
  Template m_TileWithPlayer;
  Template m_TileWithGem;
  int gg = 0;

  // The board must stand before the game manager counts the gems at its own Start.
  static constexpr int kExecutionOrder = -100;
  int ExecutionOrder() const override { return kExecutionOrder; }

  void Start() override;
};

}  // namespace tf
