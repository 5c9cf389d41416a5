#pragma once
#include <vector>

#include "core/BoardSettings.h"
#include "core/SetTheme.h"
#include "monetization/AdSettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/ApplicationSettings.h"
#include "platform/services/RemoteConfigSettings.h"
#include "platform/services/http/HttpClientOptions.h"
#include "rewards/RewardSettings.h"
#include "screens/ScreenSettings.h"
#include "sound/SoundSettings.h"

namespace tf {

class Settings;

// The scene values an editor would hold, read from the build settings once at start: each
// folder reads its own section.
struct GameConfig {
  ApplicationSettings app;         // "app"
  ScreenSettings screens;          // "splash", "links"
  SoundSettings sound;             // "sound"
  std::vector<LevelTheme> themes;  // "themes": one is drawn each time a level opens
  BoardSettings board;             // "board": the largest board that is built
  RemoteConfigSettings remote;     // "remoteConfigUrl": where the programme's configuration is
  AdSettings ads;                  // "ads": the advertising SDK's key and units
  HttpClientOptions http;          // "http": timeouts and the size of an answer
  RewardSettings rewards;          // the reward programme's addresses
  RenderSettings render;           // "render": how many threads draw a frame

  // Throws SettingsError naming the first bad setting.
  static GameConfig FromSettings(const Settings& settings);
};

}  // namespace tf
