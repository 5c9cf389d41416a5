#include "platform/services/ApplicationSettings.h"

#include "platform/data/Settings.h"

namespace tf {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Two or more dot-separated names, each a letter and then letters, digits or '_'.
bool IsPackageId(std::string_view text) {
  int names = 0;
  for (size_t start = 0; start <= text.size(); ++names) {
    const size_t end = std::min(text.find('.', start), text.size());
    if (end == start || !IsLetter(text[start])) return false;
    for (size_t i = start + 1; i < end; ++i) {
      if (!IsLetter(text[i]) && !IsDigit(text[i]) && text[i] != '_') return false;
    }
    start = end + 1;
  }
  return names >= 2;
}

// Letters, digits, '.', '+' and '-'.
bool IsVersion(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsLetter(c) && !IsDigit(c) && c != '.' && c != '+' && c != '-') return false;
  }
  return true;
}

}  // namespace

ApplicationSettings ApplicationSettings::Read(const Settings& settings) {
  ApplicationSettings app;
  // Android and iOS both stop a package name at 255 characters.
  app.packageId = settings.Text("app.packageId", IsPackageId, "a dotted package name such as com.example.game", 255);
  app.version = settings.Text("app.version", IsVersion, "a version such as 1.0.3", 32);
  // Optional, so a settings file from before the limit still starts the game.
  if (settings.Has("app.fileLimitBytes")) {
    app.fileLimitBytes = static_cast<std::uintmax_t>(settings.Integer("app.fileLimitBytes", 4 << 10, 1 << 30));
  }
  return app;
}

}  // namespace tf
