#pragma once
#include "screens/MenuLinks.h"

namespace tf {

class Settings;

// The screens' build settings: the splash's closing count ("splash.time") and the menu's
// addresses ("links").
struct ScreenSettings {
  float splashTime = 1.0f;  // seconds, 0 to 60
  MenuLinks links;

  // Throws SettingsError naming the first bad setting.
  static ScreenSettings Read(const Settings& settings);
};

}  // namespace tf
