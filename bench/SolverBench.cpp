// How long the solver takes over the shipped levels; the level tool and autoplay wait on it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/LevelSolver.h"
#include "core/levelDetails.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

std::vector<Rows> ShippedLevels() {
  std::vector<Rows> levels;
  for (int number = 1;; ++number) {
    std::ifstream in(fs::path(TILEFALL_ASSETS_DIR) / "Game" / "Resources" / ("Level" + std::to_string(number) + ".json"));
    if (!in) break;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<levelDetails> details = levelDetails::FromJson(text);
    if (details && details->level) levels.push_back(*details->level);
  }
  return levels;
}

void BM_SolveEveryShippedLevel(benchmark::State& state) {
  const std::vector<Rows> levels = ShippedLevels();
  for (auto _ : state) {
    for (const Rows& rows : levels) benchmark::DoNotOptimize(SolveLevel(rows));
  }
  state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_SolveEveryShippedLevel)->Unit(benchmark::kMillisecond);

void BM_SolveHardestShippedLevel(benchmark::State& state) {
  const std::vector<Rows> levels = ShippedLevels();
  size_t hardest = 0;
  double longest = -1;
  for (size_t i = 0; i < levels.size(); ++i) {
    const auto began = std::chrono::steady_clock::now();
    for (int n = 0; n < 20; ++n) benchmark::DoNotOptimize(SolveLevel(levels[i]));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (took > longest) longest = took, hardest = i;
  }
  for (auto _ : state) benchmark::DoNotOptimize(SolveLevel(levels[hardest]));
  state.SetLabel("Level" + std::to_string(hardest + 1));
}
BENCHMARK(BM_SolveHardestShippedLevel)->Unit(benchmark::kMillisecond);

// Boards with no way are the slow kind: the search must exhaust them. This one came out of a
// random sweep of 8x8 boards as one of the slowest to refuse.
void BM_ProveNoWayOnAHard8x8(benchmark::State& state) {
  const Rows rows = {"00010000", "00000000", "00000000", "00000000", "0.000000", "0.000000", "00.00000", "00000000"};
  for (auto _ : state) benchmark::DoNotOptimize(SolveLevel(rows));
}
BENCHMARK(BM_ProveNoWayOnAHard8x8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
