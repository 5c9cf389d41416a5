// The level designer's loop: writing the game's whole run of levels, and checking every shipped
// level as `tilefall-levels validate` does (read, parse, one start, a way over every tile).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/LevelSolver.h"
#include "tools/levels/LevelFileCheck.h"
#include "tools/levels/LevelFolder.h"
#include "tools/levels/LevelGenerator.h"

namespace tf::levels {
namespace {

// The shipped run: seed 1 (the default), 500 levels, one core.
void BM_GenerateShippedRun(benchmark::State& state) {
  for (auto _ : state) {
    LevelGenerator generator(GeneratorOptions{});
    benchmark::DoNotOptimize(generator.Generate(500));
  }
}
BENCHMARK(BM_GenerateShippedRun)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ValidateShipped(benchmark::State& state) {
  const std::vector<std::filesystem::path> files =
      LevelFolder::LevelFiles(std::filesystem::path(TILEFALL_ASSETS_DIR) / "Game" / "Resources");
  for (auto _ : state) {
    int valid = 0;
    for (const std::filesystem::path& file : files) {
      const LevelFileCheck check = LevelFileCheck::Read(file);
      valid += check.problem.empty() && SolveLevel(check.rows).has_value() ? 1 : 0;
    }
    if (valid != static_cast<int>(files.size())) state.SkipWithError("a shipped level does not pass");
  }
  state.counters["levels"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ValidateShipped)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf::levels
