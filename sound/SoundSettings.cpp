#include "sound/SoundSettings.h"

#include <regex>
#include <set>

#include "platform/data/Settings.h"

namespace tf {
namespace {

// Reads one of the lists, "sound.<key>"; every name the game requests from it must be there.
std::vector<SoundSettings::SoundFile> ReadList(const Settings& settings, const std::string& key,
                                               std::initializer_list<const char*> required) {
  static const std::regex kFile(R"([A-Za-z0-9_\-][A-Za-z0-9_.\-]*\.wav)");
  const std::string path = "sound." + key;
  std::vector<SoundSettings::SoundFile> list;
  std::set<std::string> names;
  const size_t count = settings.Array(path).size();
  for (size_t i = 0; i < count; ++i) {
    const std::string where = path + "[" + std::to_string(i) + "]";
    settings.Section(where);
    SoundSettings::SoundFile sound;
    sound.clipName = settings.Text(where + ".clipName");
    if (!names.insert(sound.clipName).second) {
      throw SettingsError("settings: \"" + where + ".clipName\" must be a name not used before in the list, got \"" +
                          sound.clipName + "\"");
    }
    sound.file = settings.Text(where + ".file", kFile, "a file name ending in .wav, without folders");
    sound.volume = static_cast<float>(settings.Number(where + ".volume", 0.0, 1.0));
    list.push_back(std::move(sound));
  }
  for (const char* name : required) {
    if (!names.count(name)) {
      throw SettingsError("settings: \"" + path + "\" must hold an entry with clipName \"" + name +
                          "\", which the game plays");
    }
  }
  return list;
}

}  // namespace

SoundSettings SoundSettings::Read(const Settings& settings) {
  SoundSettings sound;
  sound.singleShotSounds = ReadList(settings, "m_SingleShotSound", {"Click", "Win"});
  sound.loopSounds = ReadList(settings, "m_LoopSound", {"BGMUSIC1"});
  sound.poolCount = settings.Integer("sound.m_PoolCount", 0, 64);
  if (settings.Has("sound.folder")) sound.folder = settings.Text("sound.folder");
  return sound;
}

}  // namespace tf
