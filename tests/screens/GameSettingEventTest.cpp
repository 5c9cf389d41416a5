/*
 * Checks how the game settings are set up on a first launch, kept on later ones and applied to the
 * engine. The table tests give each case its own folder and game, seed the store, call
 * SetStartingSetting, then compare the stored keys and the listener volume with the expected
 * values. A "Setting" of 1 or more marks a finished first run; with the other values tried here,
 * or none, the defaults are written.
 */
#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "screens/GameSettingEvent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/TestGame.h"

namespace tf {
namespace {

// Needs a live TestGame, because the volume is read from whichever engine is current.
float GlobalVolume() { return Engine::Current().listenerVolume(); }

TEST(SetStartingSetting, AFirstRunStoresTheStartingValuesAndTurnsTheSoundUp) {
  struct Case {
    std::optional<int> setting;  // nullopt: a fresh install
  };
  // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
  // an int literal. Together the cases show that negative markers count as a first run, not just
  // 0.
  const Case cases[] = {{std::nullopt}, {0}, {-1}, {-2147483647 - 1}};
  for (const Case& c : cases) {
    TempFolder folder;
    TestGame game(folder.path);
    if (c.setting) game.store().SetInt("Setting", *c.setting);
    game.store().SetFloat("Sound", 0.25f);  // left from an earlier install: reset anyway
    game.store().SetInt("Vibration", 0);
    // A new engine already starts at 1.0, so without this line the volume check below would pass
    // even if nothing had been applied.
    game.engine.SetListenerVolume(0.5f);

    GameSettingEvent::SetStartingSetting();
    const std::string label = c.setting ? std::to_string(*c.setting) : "missing";
    EXPECT_EQ(game.store().GetInt("Setting"), 1) << label;
    EXPECT_EQ(game.store().GetFloat("Sound"), 1.0f) << label;
    EXPECT_EQ(game.store().GetInt("Vibration"), 1) << label;
    EXPECT_EQ(GlobalVolume(), 1.0f) << label;
  }
}

TEST(SetStartingSetting, ALaterRunKeepsTheStoredValuesAndAppliesTheVolume) {
  struct Case {
    int setting;
    std::optional<float> sound;  // nullopt: the key is missing and reads as silence
    float volume;
  };
  // The 7 shows that the marker is kept as it is, not rewritten to 1. In the last case the missing
  // key must still be missing afterwards, so reading it must not create it.
  const Case cases[] = {{1, 0.0f, 0.0f}, {1, 0.4f, 0.4f}, {7, 1.0f, 1.0f}, {1, std::nullopt, 0.0f}};
  for (const Case& c : cases) {
    TempFolder folder;
    TestGame game(folder.path);
    game.store().SetInt("Setting", c.setting);
    if (c.sound) game.store().SetFloat("Sound", *c.sound);
    game.store().SetInt("Vibration", 0);

    GameSettingEvent::SetStartingSetting();
    EXPECT_EQ(game.store().GetInt("Setting"), c.setting);
    EXPECT_EQ(game.store().HasKey("Sound"), c.sound.has_value());
    EXPECT_EQ(game.store().GetFloat("Sound"), c.sound.value_or(0.0f));
    EXPECT_EQ(game.store().GetInt("Vibration"), 0);
    EXPECT_EQ(GlobalVolume(), c.volume) << "Setting " << c.setting;
  }
}

TEST(SetStartingSetting, APlayerWhoMutedStartsMutedNextTime) {
  TempFolder folder;
  {
    // The inner scope ends this game before the second one opens the same folder, so only stored
    // values can carry over.
    TestGame first(folder.path);
    GameSettingEvent::SetStartingSetting();
    GameSettingEvent::SetSound(0.0f);
    GameSettingEvent::SetVibration(false);
  }
  TestGame second(folder.path);  // the same SQLite file, reopened
  EXPECT_EQ(GlobalVolume(), 1.0f) << "a new engine starts loud until the settings are applied";
  GameSettingEvent::SetStartingSetting();
  EXPECT_EQ(GlobalVolume(), 0.0f);
  EXPECT_EQ(GameSettingEvent::GetSound(), 0.0f);
  EXPECT_FALSE(GameSettingEvent::GetVibration());
  EXPECT_EQ(second.store().GetInt("Setting"), 1);
}

TEST(GameSettingEvent, SetSoundStoresAndAppliesAtOnce) {
  TempFolder folder;
  TestGame game(folder.path);
  for (float volume : {0.0f, 0.3f, 1.0f}) {
    GameSettingEvent::SetSound(volume);
    EXPECT_EQ(game.store().GetFloat("Sound"), volume);
    EXPECT_EQ(GameSettingEvent::GetSound(), volume);
    EXPECT_EQ(GlobalVolume(), volume);
  }
}

TEST(GameSettingEvent, VibrationIsOnForAStoredValueAboveZero) {
  TempFolder folder;
  TestGame game(folder.path);
  EXPECT_FALSE(GameSettingEvent::GetVibration()) << "a missing key reads as off";
  GameSettingEvent::SetVibration(true);
  EXPECT_EQ(game.store().GetInt("Vibration"), 1);
  GameSettingEvent::SetVibration(false);
  EXPECT_EQ(game.store().GetInt("Vibration"), 0);

  struct Case {
    int stored;
    bool on;
  };
  for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{2, true}}) {
    game.store().SetInt("Vibration", c.stored);
    EXPECT_EQ(GameSettingEvent::GetVibration(), c.on) << c.stored;
  }
}

}  // namespace
}  // namespace tf
