/*
 * Turns the build settings into a ScreenSettings, leaving the menu's addresses to MenuLinks' own
 * reader.
 */
#include "screens/ScreenSettings.h"

#include "platform/data/Settings.h"

namespace tf {

ScreenSettings ScreenSettings::Read(const Settings& settings) {
  ScreenSettings screens;
  screens.splashTime = static_cast<float>(settings.Number("splash.time", 0.0, 60.0));
  screens.links = MenuLinks::Read(settings);
  return screens;
}

}  // namespace tf
