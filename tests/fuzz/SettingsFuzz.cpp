// The build settings as the game reads them at start: the file's text, then every folder's
// section reader, alone and laid over the shipped settings as a scenario's would be.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/data/Settings.h"
#include "tests/fuzz/SettingsCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tf;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<Settings> settings;
  try {
    settings = Settings::Parse(text, "settings: fuzz.json");
  } catch (const SettingsError&) {
    return 0;
  }
  SettingsCheck::Start(*settings);
  SettingsCheck::StartWithOverrides(settings->json());
  return 0;
}
