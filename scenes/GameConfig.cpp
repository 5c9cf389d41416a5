/*
 * Gathers the settings of all sections into one value, from which BuildGameScene takes the scene's
 * values.
 */
#include "scenes/GameConfig.h"

#include "core/ThemeSettings.h"
#include "platform/data/Settings.h"

namespace tf {

GameConfig GameConfig::FromSettings(const Settings& settings) {
  GameConfig config;
  // The order decides which error is reported: with both "board" and "render" bad, the one in
  // "board" is thrown.
  config.screens = ScreenSettings::Read(settings);
  config.app = ApplicationSettings::Read(settings);
  config.sound = SoundSettings::Read(settings);
  config.themes = ThemeSettings::Read(settings);
  config.board = BoardSettings::Read(settings);
  config.remote = RemoteConfigSettings::Read(settings);
  config.ads = AdSettings::Read(settings);
  config.http = HttpClientOptions::Read(settings);
  config.rewards = RewardSettings::Read(settings);
  config.render = RenderSettings::Read(settings);
  return config;
}

}  // namespace tf
