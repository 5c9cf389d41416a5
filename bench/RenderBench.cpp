// Drawing the 3D view of an 8x8 board (the largest shipped) at phone sizes, on one core,
// without the UI.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameSession.h"
#include "bench/BenchBoards.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

void BM_DrawEightByEightBoard(benchmark::State& state) {
  std::unique_ptr<tf::GameSession> game = tf::bench::SessionWithBoard(8);
  tf::GameSession& session = *game;
  tf::Engine& engine = session.engine();
  engine.scenes().RequestLoad(tf::SceneNames::kGame);
  engine.RunFrame();
  engine.RunFrame();

  tf::Framebuffer frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  tf::Renderer renderer;
  for (auto _ : state) {
    renderer.Draw(engine.world(), frame);
    benchmark::DoNotOptimize(frame.rgb.data());
  }
  state.counters["triangles"] = renderer.triangleCount();
}
BENCHMARK(BM_DrawEightByEightBoard)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

}  // namespace
