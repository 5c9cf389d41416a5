#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/data/RotatingFile.h"

namespace tf {

class Settings;

// What WireServices builds. Paths left empty leave that service out (or without a file).
struct ServicesOptions {
  std::filesystem::path storeFile{};      // the SQLite store; empty: no store
  bool storeLastsOneRun = false;          // the store file is removed when the run ends: never synced
  std::filesystem::path assetsFolder{};   // the packaged assets: settings name files in it
  std::filesystem::path resourcesRoot{};  // the packaged Game/Resources folder; empty: none
  std::filesystem::path logFile{};        // empty: the log keeps no file
  bool echoLogToStderr = true;
  std::filesystem::path analyticsFile{};  // empty: events are only recorded, not kept
  std::uintmax_t fileLimitBytes = RotatingFile::kDefaultLimitBytes;  // the log's and the analytics' each
  std::optional<std::uint32_t> seed{};   // none: seeded from the system's entropy (play)
  bool recordEvents = false;            // keep outside events for the headless runner
  std::shared_ptr<const Settings> settings{};  // the validated build settings; null: none
  // The remote configuration answers what the headless runner scripts, instead of fetching
  // from the settings' address (also when the settings name none).
  bool scriptRemoteConfig = false;
  // Form posts are answered 200 at once by a recorder, except those to a loopback http://
  // address, which go to that server for real (headless scenario runs and tests).
  bool recordFormPosts = false;
};

}  // namespace tf
