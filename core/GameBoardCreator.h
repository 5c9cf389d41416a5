#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/LevelFile.h"
#include "core/Levels.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace tf {

// Reads the current level when the game scene is created, converts its rows to board
// strings ('P' start, '0' gem, '1' anything else; one character per '-'-separated token) and
// places the camera from the board's size.
class GameBoardCreator : public Component {
 public:
  Ref<GameObject> m_Camera;
  Levels levels;
  std::vector<std::string> m_Levels;
  int columns = 5;
  int rows = 5;
  std::optional<std::string> m_LevelsData;
  std::vector<std::string> mapData;
  int largestSide = LevelFile::kLargestSide;  // a board past it is not read (LevelCreator says so)

  void Awake() override;

  static std::vector<std::string> CreateLevelDataToGenerate(const std::vector<std::string>& mpData);
};

}  // namespace tf
