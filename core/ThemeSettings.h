#pragma once
#include <vector>

#include "core/SetTheme.h"

namespace tf {

class Settings;

// The level themes of the build settings ("themes": at least one, colours as "#RRGGBB"). Each
// names "fog", "gradientOuter" and "player"; "gem" is optional (LevelTheme::kDefaultGemColor).
struct ThemeSettings {
  // Throws SettingsError naming the first bad setting, by its path ("themes[2].fog").
  static std::vector<LevelTheme> Read(const Settings& settings);
};

}  // namespace tf
