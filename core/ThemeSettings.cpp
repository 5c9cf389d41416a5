/*
 * Turns the "themes" array of the build settings into LevelTheme values, in array order. Read
 * builds a path for each element, and ReadColour fetches each colour through Settings::Text with
 * IsHexColour as the check, so the number conversion relies on text of that exact shape.
 */
#include "core/ThemeSettings.h"

#include <string>

#include "platform/data/Settings.h"

namespace tf {
namespace {

bool IsHexColour(std::string_view text) {
  // The size test comes first, so text[0] is never read from an empty text.
  return text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789ABCDEFabcdef", 1) == text.npos;
}

// "#RRGGBB", opaque.
Color ReadColour(const Settings& settings, const std::string& path) {
  const std::string hex = settings.Text(path, IsHexColour, "a colour such as #A8E6F0");
  // Channel n starts at character 1 + 2n: in "#A8E6F0" channel 1 is "E6", 230, giving about 0.902.
  const auto channel = [&](int at) { return static_cast<float>(std::stoi(hex.substr(1 + at * 2, 2), nullptr, 16)) / 255.0f; };
  return Color{channel(0), channel(1), channel(2), 1.0f};
}

}  // namespace

std::vector<LevelTheme> ThemeSettings::Read(const Settings& settings) {
  std::vector<LevelTheme> themes;
  const size_t count = settings.Array("themes").size();
  for (size_t i = 0; i < count; ++i) {
    const std::string at = "themes[" + std::to_string(i) + "]";
    settings.Section(at);
    LevelTheme theme{ReadColour(settings, at + ".fog"), ReadColour(settings, at + ".gradientOuter"),
                     ReadColour(settings, at + ".player")};
    // Settings written before the gems had a colour of their own still open.
    if (settings.Has(at + ".gem")) theme.GemColor = ReadColour(settings, at + ".gem");
    themes.push_back(theme);
  }
  if (themes.empty()) throw SettingsError("settings: \"themes\" must hold at least one theme");
  return themes;
}

}  // namespace tf
