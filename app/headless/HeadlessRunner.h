#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace tf {

struct RunnerOptions {
  std::filesystem::path scenarioFile{};
  std::filesystem::path assetsFolder{};
  std::filesystem::path storeFile{};    // empty: a fresh store in a temporary file
  std::optional<std::uint32_t> seed{};  // over the scenario's own seed
  std::filesystem::path audioOut{};     // empty: no WAV; else the run's sound, written when the run ends
  std::filesystem::path frameOut{};     // empty: no picture; else the last frame as PNG at the end
  int frameWidth = 540;                 // the headless screen, portrait
  int frameHeight = 960;
};

// Exit codes of a scenario run.
enum RunnerExit : int { kScenarioRan = 0, kGameCannotStart = 1, kScenarioUnusable = 2, kStepFailed = 3 };

// Plays a scenario file on the fixed clock: snapshot lines go to `out`, the one line that
// explains an exit code of 1, 2 or 3 goes to `err`.
int RunScenario(const RunnerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tf
