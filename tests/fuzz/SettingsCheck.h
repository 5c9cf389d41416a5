#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/data/Settings.h"
#include "platform/services/http/HttpAddress.h"
#include "scenes/GameConfig.h"

namespace tf {

// The checks the game makes of its settings at start, for the targets whose input ends up as
// settings: a bad setting may only ever be a SettingsError, and good ones are used as the game
// uses them.
struct SettingsCheck {
  static const std::filesystem::path& AssetsFolder() {
    static const std::filesystem::path folder = TILEFALL_FUZZ_ASSETS_DIR;
    return folder;
  }

  // assets/settings.json, read once.
  static const Settings& Shipped() {
    static const Settings shipped = Settings::Load(AssetsFolder() / "settings.json");
    return shipped;
  }

  // As the game starts on a settings file.
  static void Start(const Settings& settings) {
    try {
      const GameConfig config = GameConfig::FromSettings(settings);
      (void)HttpAddress::Allowed(config.remote.url);
      (void)config.remote.File(AssetsFolder());
      (void)HttpAddress::Allowed(config.rewards.withdrawalFormUrl);
      (void)HttpAddress::Allowed(config.rewards.taskFormUrl);
    } catch (const SettingsError&) {
    }
  }

  // As a scenario's "settings" are laid over the shipped ones.
  static void StartWithOverrides(const nlohmann::json& overrides) {
    Settings settings = Shipped();
    try {
      settings.Merge(overrides);
    } catch (const SettingsError&) {
      return;
    }
    Start(settings);
  }
};

}  // namespace tf
