#include "scenes/GameConfig.h"

#include <regex>
#include <set>
#include <utility>

#include "platform/data/Settings.h"

namespace tf {
namespace {

// Reads one of the sound manager's lists, "sound.<key>"; every name the game requests from it
// must be there.
std::vector<GameConfig::SoundFile> ReadSoundList(const Settings& settings, const std::string& key,
                                                 std::initializer_list<const char*> required) {
  static const std::regex kFile(R"([A-Za-z0-9_\-][A-Za-z0-9_.\-]*\.wav)");
  const std::string path = "sound." + key;
  std::vector<GameConfig::SoundFile> list;
  std::set<std::string> names;
  const nlohmann::json& entries = settings.Array(path);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Each entry gets a path of its own, "sound.m_LoopSound[0]", so the getters' messages
    // name it like any other setting.
    const std::string at = key + "[" + std::to_string(i) + "]";
    const std::string where = "sound." + at;
    const Settings entry = Settings::FromJson({{"sound", {{at, entries[i]}}}});
    entry.Section(where);
    GameConfig::SoundFile sound;
    sound.clipName = entry.Text(where + ".clipName");
    if (!names.insert(sound.clipName).second) {
      throw SettingsError("settings: \"" + where + ".clipName\" must be a name not used before in the list, got \"" +
                          sound.clipName + "\"");
    }
    sound.file = entry.Text(where + ".file", kFile, "a file name ending in .wav, without folders");
    sound.volume = static_cast<float>(entry.Number(where + ".volume", 0.0, 1.0));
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

// "#RRGGBB", opaque.
Color ReadColour(const Settings& settings, const std::string& path) {
  static const std::regex kHex("#[0-9A-Fa-f]{6}");
  const std::string hex = settings.Text(path, kHex, "a colour such as #A8E6F0");
  const auto channel = [&](int at) { return static_cast<float>(std::stoi(hex.substr(1 + at * 2, 2), nullptr, 16)) / 255.0f; };
  return Color{channel(0), channel(1), channel(2), 1.0f};
}

std::vector<LevelTheme> ReadThemes(const Settings& settings) {
  std::vector<LevelTheme> themes;
  const nlohmann::json& entries = settings.Array("themes");
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string at = "themes[" + std::to_string(i) + "]";
    const Settings entry = Settings::FromJson({{at, entries[i]}});
    entry.Section(at);
    themes.push_back({ReadColour(entry, at + ".fog"), ReadColour(entry, at + ".gradientOuter"),
                      ReadColour(entry, at + ".player")});
  }
  if (themes.empty()) throw SettingsError("settings: \"themes\" must hold at least one theme");
  return themes;
}

}  // namespace

GameConfig GameConfig::FromSettings(const Settings& settings) {
  GameConfig config;
  config.splashTime = static_cast<float>(settings.Number("splash.time", 0.0, 60.0));
  static const std::regex kPackageId(R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+)");
  config.packageId = settings.Text("app.packageId", kPackageId, "a dotted package name such as com.example.game");
  static const std::regex kVersion(R"([0-9A-Za-z.+\-]{1,32})");
  config.version = settings.Text("app.version", kVersion, "a version such as 1.0.3");
  config.singleShotSounds = ReadSoundList(settings, "m_SingleShotSound", {"Click", "Win"});
  config.loopSounds = ReadSoundList(settings, "m_LoopSound", {"BGMUSIC1"});
  config.soundPoolCount = settings.Integer("sound.m_PoolCount", 0, 64);
  if (settings.Has("sound.folder")) config.soundFolder = settings.Text("sound.folder");
  config.themes = ReadThemes(settings);
  config.links.storePageBase = settings.Url("links.storePageBase");
  config.links.privacyPolicy = settings.Url("links.privacyPolicy");
  config.links.youtube = settings.Url("links.youtube");
  config.links.instagram = settings.Url("links.instagram");
  config.links.twitter = settings.Url("links.twitter");
  config.links.facebook = settings.Url("links.facebook");
  return config;
}

}  // namespace tf
