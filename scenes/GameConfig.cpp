#include "scenes/GameConfig.h"

#include <regex>

#include "platform/Settings.h"

namespace tf {

GameConfig GameConfig::FromSettings(const Settings& settings) {
  GameConfig config;
  config.splashTime = static_cast<float>(settings.Number("splash.time", 0.0, 60.0));
  static const std::regex kPackageId(R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+)");
  config.packageId = settings.Text("app.packageId", kPackageId, "a dotted package name such as com.example.game");
  static const std::regex kVersion(R"([0-9A-Za-z.+\-]{1,32})");
  config.version = settings.Text("app.version", kVersion, "a version such as 1.0.3");
  return config;
}

}  // namespace tf
