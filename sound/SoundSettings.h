#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tf {

class Settings;

// The sound manager's build settings (section "sound"): its clip lists, pool size and folder.
struct SoundSettings {
  // A clip of the manager's lists: requested as clipName, read from `file` in the sounds
  // folder, played at `volume` (0 to 1). Single shots are .wav files, read whole; the music
  // may be .wav or .ogg, an Ogg Vorbis file decoded while it plays.
  struct SoundFile {
    std::string clipName;
    std::string file;
    float volume = 1.0f;
  };
  std::vector<SoundFile> singleShotSounds;  // hold "Click" and "Win"
  std::vector<SoundFile> loopSounds;        // holds "BGMUSIC1"
  int poolCount = 4;                        // the pool grows to this + 1 sources
  std::filesystem::path folder;             // empty: sounds/ beside the game's executable

  // Throws SettingsError naming the first bad setting, by its path ("sound.m_LoopSound[0].file").
  static SoundSettings Read(const Settings& settings);
};

}  // namespace tf
