// A headless scenario file as the runner reads it before the game starts: the file itself, the
// names of the resources it replaces, and its settings laid over the shipped ones.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/headless/GameOperations.h"
#include "app/headless/Scenario.h"
#include "platform/data/Resources.h"
#include "platform/scene/Operations.h"
#include "tests/fuzz/SettingsCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tf;
  static const Operations operations = GameOperations();
  const std::string text(reinterpret_cast<const char*>(data), size);
  Scenario scenario;
  try {
    scenario = Scenario::Parse(text, "fuzz.json", operations);
  } catch (const ScenarioError&) {
    return 0;
  }
  for (const auto& [name, unused] : scenario.resources) (void)Resources::IsSafeName(name);
  SettingsCheck::StartWithOverrides(scenario.settings);
  return 0;
}
