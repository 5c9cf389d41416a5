// What the player waits for: loading the game scene, a frame of a standing board, the cost of
// one Update call, and a cold start of the headless game up to its first frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "bench/BenchBoards.h"
#include "bench/FirstLine.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<tf::GameSession> MakeSession() { return tf::bench::SessionWithBoard(10); }

void BM_LoadGameSceneToFirstUpdate(benchmark::State& state) {
  auto session = MakeSession();
  tf::Engine& engine = session->engine();
  for (auto _ : state) {
    // The load takes effect at the start of the frame; the same frame runs the first Update.
    engine.scenes().RequestLoad(tf::SceneNames::kGame);
    engine.RunFrame();
  }
  state.counters["objects"] = static_cast<double>(engine.world().objectCount());
}
BENCHMARK(BM_LoadGameSceneToFirstUpdate)->Unit(benchmark::kMicrosecond);

void BM_GameFrameStandingBoard(benchmark::State& state) {
  auto session = MakeSession();
  tf::Engine& engine = session->engine();
  engine.scenes().RequestLoad(tf::SceneNames::kGame);
  engine.RunFrame();
  for (auto _ : state) engine.RunFrame();
  state.counters["objects"] = static_cast<double>(engine.world().objectCount());
}
BENCHMARK(BM_GameFrameStandingBoard)->Unit(benchmark::kMicrosecond);

class Ticker : public tf::Component {
 public:
  void Update() override { ++ticks; }
  unsigned long long ticks = 0;
};

// A frame of many small Update components, reported per call.
void BM_UpdateCall(benchmark::State& state) {
  tf::Engine engine;
  const auto count = static_cast<int>(state.range(0));
  engine.scenes().Register("Tickers", [count] {
    for (int i = 0; i < count; ++i) tf::GameObject::Create("ticker").AddComponent<Ticker>();
  });
  engine.scenes().RequestLoad("Tickers");
  engine.RunFrame();
  for (auto _ : state) engine.RunFrame();
  state.counters["per_update"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateCall)->Arg(10000);

// In the process: settings, store, resources, scenes registered, the splash built and run once.
void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    tf::SessionOptions options;
    options.assetsFolder = TILEFALL_ASSETS_DIR;
    options.echoLogToStderr = false;
    tf::GameSession session(options);
    session.Begin(tf::SceneNames::kSplash);
    session.engine().RunFrame();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// The whole binary from exec to its first frame, seen from outside: the time until the
// snapshot printed after frame 1 arrives on the pipe. The exit (and what a run tidies up then)
// is not counted. In the same iterations, the same clock times two yardsticks from exec to
// their first line: a trivial C++ program, and the same program linked to SDL2. The counters
// are medians, and the game's start as a multiple of each (the goal: at most 2x the trivial
// program).
void BM_ProcessStartupToFirstFrame(benchmark::State& state) {
  const fs::path scenario = fs::temp_directory_path() / ("tf-bench-first-frame-" + std::to_string(getpid()) + ".json");
  std::ofstream(scenario) << R"({"steps": [{"frames": 1}, {"dump": "first"}]})";
  const std::vector<std::string> game = {TILEFALL_TILEFALL_BIN, "--headless", "--scenario", scenario.string()};
  std::vector<double> gameTimes, trivialTimes, sdlTimes;
  for (auto _ : state) {
    const std::optional<double> trivial = tf::bench::SecondsToFirstLine({TILEFALL_TRIVIAL_BIN});
    const std::optional<double> withSdl = tf::bench::SecondsToFirstLine({TILEFALL_TRIVIAL_SDL_BIN});
    const std::optional<double> firstFrame = tf::bench::SecondsToFirstLine(game);
    if (!trivial || !withSdl || !firstFrame) {
      state.SkipWithError("a program printed no first line");
      break;
    }
    state.SetIterationTime(*firstFrame);
    gameTimes.push_back(*firstFrame);
    trivialTimes.push_back(*trivial);
    sdlTimes.push_back(*withSdl);
  }
  fs::remove(scenario);
  const double gameMedian = tf::bench::Median(gameTimes);
  const double trivialMedian = tf::bench::Median(trivialTimes);
  const double sdlMedian = tf::bench::Median(sdlTimes);
  state.counters["first_frame_ms"] = gameMedian * 1e3;
  state.counters["trivial_ms"] = trivialMedian * 1e3;
  state.counters["trivial_sdl_ms"] = sdlMedian * 1e3;
  state.counters["x_trivial"] = trivialMedian > 0 ? gameMedian / trivialMedian : 0.0;
  state.counters["x_trivial_sdl"] = sdlMedian > 0 ? gameMedian / sdlMedian : 0.0;
}
BENCHMARK(BM_ProcessStartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
