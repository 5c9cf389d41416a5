#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/SetTheme.h"
#include "screens/MenuLinks.h"

namespace tf {

class Settings;

// The scene values an editor would hold, read from the build settings once at start.
struct GameConfig {
  float splashTime = 1.0f;  // seconds of the splash's closing count
  std::string packageId;
  std::string version;

  // A clip of the sound manager's lists: requested as clipName, read from `file` in the sounds
  // folder, played at `volume` (0 to 1).
  struct SoundFile {
    std::string clipName;
    std::string file;
    float volume = 1.0f;
  };
  std::vector<SoundFile> singleShotSounds;  // hold "Click" and "Win"
  std::vector<SoundFile> loopSounds;        // holds "BGMUSIC1"
  int soundPoolCount = 4;                   // the pool grows to this + 1 sources
  std::filesystem::path soundFolder;        // empty: sounds/ beside the game's executable

  MenuLinks links;  // the addresses the menu opens
  std::vector<LevelTheme> themes;  // one is drawn each time a level opens

  // Throws SettingsError naming the first bad setting.
  static GameConfig FromSettings(const Settings& settings);
};

}  // namespace tf
