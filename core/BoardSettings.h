#pragma once

#include "core/LevelFile.h"

namespace tf {

class Settings;

// The board's limits in the build settings ("board", optional).
struct BoardSettings {
  int largestSide = LevelFile::kLargestSide;  // "board.largestSide": rows, and cells a row

  // Throws SettingsError naming a bad setting.
  static BoardSettings Read(const Settings& settings);
};

}  // namespace tf
