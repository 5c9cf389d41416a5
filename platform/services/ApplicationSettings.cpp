#include "platform/services/ApplicationSettings.h"

#include <regex>

#include "platform/data/Settings.h"

namespace tf {

ApplicationSettings ApplicationSettings::Read(const Settings& settings) {
  static const std::regex kPackageId(R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+)");
  static const std::regex kVersion(R"([0-9A-Za-z.+\-]{1,32})");
  ApplicationSettings app;
  app.packageId = settings.Text("app.packageId", kPackageId, "a dotted package name such as com.example.game");
  app.version = settings.Text("app.version", kVersion, "a version such as 1.0.3");
  app.fileLimitBytes = static_cast<std::uintmax_t>(settings.Integer("app.fileLimitBytes", 4 << 10, 1 << 30));
  return app;
}

}  // namespace tf
