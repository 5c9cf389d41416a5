// The shipped settings with one bad value laid over them: each folder's section names the
// setting by its whole path, array entries by index.
#include "scenes/GameConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data/Settings.h"

namespace tf {
namespace {

using nlohmann::json;

// Loads the file anew on each call, so what one test merges cannot reach another.
Settings Shipped() { return Settings::Load(std::filesystem::path(TILEFALL_SOURCE_DIR) / "assets" / "settings.json"); }

TEST(GameConfigTest, TheShippedSettingsAreGood) {
  // A bad value throws here, which fails the test before any of the expectations below.
  const GameConfig config = GameConfig::FromSettings(Shipped());
  EXPECT_EQ(config.app.packageId, "com.tilefall.game");
  EXPECT_FALSE(config.themes.empty());
  EXPECT_FALSE(config.sound.loopSounds.empty());
  EXPECT_FALSE(config.screens.links.youtube.empty());
}

// Settings from before the gems had a colour of their own still open, with a ruby for them.
TEST(GameConfigTest, AThemeWithoutAGemColourGetsTheDefaultOne) {
  Settings settings = Shipped();
  // The two themes must take the place of the whole shipped list, as the size check below demands.
  // They differ only in "gem", which the first one lacks.
  settings.Merge({{"themes", json::array({{{"fog", "#FFFFFF"}, {"gradientOuter", "#000000"}, {"player", "#FF0000"}},
                                          {{"fog", "#FFFFFF"}, {"gradientOuter", "#000000"}, {"player", "#FF0000"}, {"gem", "#336699"}}})}});
  const GameConfig config = GameConfig::FromSettings(settings);
  ASSERT_EQ(config.themes.size(), 2u);
  EXPECT_EQ(config.themes[0].GemColor, LevelTheme::kDefaultGemColor);
  // Six hex digits carry no alpha, so the colour is opaque: "#336699" gives 0x33, 0x66, 0x99 and
  // 255.
  EXPECT_EQ(config.themes[1].GemColor.ToBytes(), (std::array<std::uint8_t, 4>{0x33, 0x66, 0x99, 255}));
}

TEST(GameConfigTest, ABadSettingIsNamedByItsPathWithArrayIndexes) {
  // A good theme to copy from. Each bad one changes or adds a single field, so the message can be
  // about that field alone.
  const json theme = {{"fog", "#FFFFFF"}, {"gradientOuter", "#000000"}, {"player", "#FF0000"}};
  json badTheme = theme;
  badTheme["gradientOuter"] = "blue";
  json badGem = theme;
  badGem["gem"] = "#12345";
  struct Case {
    json overrides;
    std::string message;
  };
  // A good theme comes before the bad one, so the expected index 1 proves that entries are counted
  // and not just named as the first. An entry that is no object at all is named by its index
  // without a field. Arrays are spelled json::array because a brace list of pairs that start with
  // a string would become an object.
  const Case cases[] = {
      {{{"themes", json::array({theme, badTheme})}},
       R"(settings: "themes[1].gradientOuter" must be a colour such as #A8E6F0, got "blue")"},
      {{{"themes", json::array({theme, 5})}}, R"(settings: "themes[1]" must be an object, got 5)"},
      {{{"themes", json::array({badGem})}},
       R"(settings: "themes[0].gem" must be a colour such as #A8E6F0, got "#12345")"},
      {{{"sound", {{"m_LoopSound", json::array({{{"clipName", "BGMUSIC1"}, {"file", "../up.wav"}, {"volume", 0.5}}})}}}},
       R"(settings: "sound.m_LoopSound[0].file" must be a file name ending in .wav or .ogg, without folders, got "../up.wav")"},
      // Only the music is streamed; the effects are read whole, as WAV.
      {{{"sound", {{"m_SingleShotSound", json::array({{{"clipName", "Click"}, {"file", "Click.ogg"}, {"volume", 0.8}},
                                                      {{"clipName", "Win"}, {"file", "Win.wav"}, {"volume", 1.0}}})}}}},
       R"(settings: "sound.m_SingleShotSound[0].file" must be a file name ending in .wav, without folders, got "Click.ogg")"},
      {{{"links", {{"youtube", "not a link"}}}},
       R"(settings: "links.youtube" must be a URL starting with https:// or http://, without spaces, got "not a link")"},
      {{{"app", {{"packageId", "tilefall"}}}},
       R"(settings: "app.packageId" must be a dotted package name such as com.example.game, got "tilefall")"},
      {{{"app", {{"fileLimitBytes", 100}}}},
       R"(settings: "app.fileLimitBytes" must be an integer from 4096 to 1073741824, got 100)"},
  };
  for (const Case& c : cases) {
    // Each case starts from good settings, so an earlier case's bad value cannot be the one
    // reported.
    Settings settings = Shipped();
    settings.Merge(c.overrides);
    try {
      GameConfig::FromSettings(settings);
      // Runs only if the bad value was accepted; the merged JSON tells which case it was.
      ADD_FAILURE() << "accepted " << c.overrides.dump();
    } catch (const SettingsError& error) {
      // The whole message is compared, not a part, so the path, the rule and the quoted value must
      // all match. A change to the wording has to be made here too.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tf
