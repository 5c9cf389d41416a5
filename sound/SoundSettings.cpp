#include "sound/SoundSettings.h"

#include <set>

#include "platform/data/Settings.h"

namespace tf {
namespace {

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// A plain file name: letters, digits, '_', '-' and dots, not starting with a dot, so it can
// never leave the sound folder.
bool IsPlainName(std::string_view text) {
  if (text.size() < 5 || !IsNameCharacter(text.front())) return false;
  for (const char c : text) {
    if (!IsNameCharacter(c) && c != '.') return false;
  }
  return true;
}

bool IsWavName(std::string_view text) { return IsPlainName(text) && text.ends_with(".wav"); }
// The music may also be Ogg Vorbis, which the game streams as it plays.
bool IsMusicName(std::string_view text) { return IsPlainName(text) && (text.ends_with(".wav") || text.ends_with(".ogg")); }

struct FileRule {
  bool (*accepts)(std::string_view);
  const char* wanted;
};
constexpr FileRule kEffectFile{IsWavName, "a file name ending in .wav, without folders"};
constexpr FileRule kMusicFile{IsMusicName, "a file name ending in .wav or .ogg, without folders"};

// Reads one of the lists, "sound.<key>"; every name the game requests from it must be there.
std::vector<SoundSettings::SoundFile> ReadList(const Settings& settings, const std::string& key, const FileRule& rule,
                                               std::initializer_list<const char*> required) {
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
    sound.file = settings.Text(where + ".file", rule.accepts, rule.wanted, 255);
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
  sound.singleShotSounds = ReadList(settings, "m_SingleShotSound", kEffectFile, {"Click", "Win"});
  sound.loopSounds = ReadList(settings, "m_LoopSound", kMusicFile, {"BGMUSIC1"});
  sound.poolCount = settings.Integer("sound.m_PoolCount", 0, 64);
  if (settings.Has("sound.folder")) sound.folder = settings.Text("sound.folder");
  return sound;
}

}  // namespace tf
