// Drawing the 3D view of a board at phone sizes, band by band, against what bounds it in the
// same run: the old way (one band as tall as the frame, so colour and depth stream through
// memory) and a bare memset of the frame's colour bytes. Then the same on the pool of drawing
// threads, and the whole game frame with its UI as the window shows it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/GameView.h"
#include "bench/BenchBoards.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/render/BandWorkers.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiRasterizer.h"

namespace {

std::unique_ptr<tf::GameSession> GameOn(int size) {
  std::unique_ptr<tf::GameSession> game = tf::bench::SessionWithBoard(size);
  game->engine().scenes().RequestLoad(tf::SceneNames::kGame);
  game->engine().RunFrame();
  game->engine().RunFrame();
  return game;
}

tf::Framebuffer FrameOf(const benchmark::State& state) { return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}; }

// One thread, bands of 32 rows.
void Draw(benchmark::State& state, int size, bool smoothEdges = true) {
  const std::unique_ptr<tf::GameSession> game = GameOn(size);
  tf::Framebuffer frame = FrameOf(state);
  tf::Renderer renderer;
  renderer.SetSmoothEdges(smoothEdges);
  for (auto _ : state) {
    renderer.Draw(game->engine().world(), frame);
    benchmark::DoNotOptimize(frame.rgb.data());
  }
  state.counters["triangles"] = renderer.triangleCount();
}
void BM_DrawEightByEightBoard(benchmark::State& state) { Draw(state, 8); }
BENCHMARK(BM_DrawEightByEightBoard)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
void BM_DrawThirtyTwoBoard(benchmark::State& state) { Draw(state, 32); }
BENCHMARK(BM_DrawThirtyTwoBoard)->Args({1080, 1920})->Unit(benchmark::kMillisecond);
// The same boards with their edges left as the fill made them: what the smoothing costs.
void BM_DrawEightByEightBoardSharpEdges(benchmark::State& state) { Draw(state, 8, false); }
BENCHMARK(BM_DrawEightByEightBoardSharpEdges)->Args({1080, 1920})->Unit(benchmark::kMillisecond);
void BM_DrawThirtyTwoBoardSharpEdges(benchmark::State& state) { Draw(state, 32, false); }
BENCHMARK(BM_DrawThirtyTwoBoardSharpEdges)->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The reference: the same triangles in one band as tall as the frame.
void DrawWholeFrame(benchmark::State& state, bool smoothEdges) {
  const std::unique_ptr<tf::GameSession> game = GameOn(8);
  tf::Framebuffer frame = FrameOf(state);
  tf::Renderer renderer;
  renderer.SetSmoothEdges(smoothEdges);
  tf::BandScratch scratch;
  for (auto _ : state) {
    renderer.Prepare(game->engine().world(), frame, frame.height);
    renderer.DrawBand(0, frame, scratch);
    benchmark::DoNotOptimize(frame.rgb.data());
  }
}
void BM_DrawEightByEightBoardWholeFrame(benchmark::State& state) { DrawWholeFrame(state, true); }
BENCHMARK(BM_DrawEightByEightBoardWholeFrame)->Args({1080, 1920})->Unit(benchmark::kMillisecond);
void BM_DrawEightByEightBoardWholeFrameSharpEdges(benchmark::State& state) { DrawWholeFrame(state, false); }
BENCHMARK(BM_DrawEightByEightBoardWholeFrameSharpEdges)->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The floor: writing the frame's colour bytes once.
void BM_MemsetFrameColour(benchmark::State& state) {
  tf::Framebuffer frame = FrameOf(state);
  int value = 0;
  for (auto _ : state) {
    std::memset(frame.rgb.data(), ++value & 0xFF, frame.rgb.size());
    benchmark::DoNotOptimize(frame.rgb.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetFrameColour)->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The bands shared out to `threads` drawing threads, the caller among them.
void DrawOnWorkers(benchmark::State& state, int size) {
  const std::unique_ptr<tf::GameSession> game = GameOn(size);
  tf::Framebuffer frame(1080, 1920);
  tf::Renderer renderer;
  tf::BandWorkers workers(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    renderer.Draw(game->engine().world(), frame, &workers);
    benchmark::DoNotOptimize(frame.rgb.data());
  }
}
void BM_DrawEightByEightBoardOnThreads(benchmark::State& state) { DrawOnWorkers(state, 8); }
BENCHMARK(BM_DrawEightByEightBoardOnThreads)->ArgName("threads")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_DrawThirtyTwoBoardOnThreads(benchmark::State& state) { DrawOnWorkers(state, 32); }
BENCHMARK(BM_DrawThirtyTwoBoardOnThreads)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's whole frame at 1080x1920: the 3D view and the HUD, on the settings' threads.
void BM_PaintGameFrame(benchmark::State& state) {
  const std::unique_ptr<tf::GameSession> game = GameOn(8);
  tf::GameView view(game->engine(), 1080, 1920, /*drawOnRead=*/true);
  tf::Framebuffer frame(1080, 1920);
  view.Paint(frame);  // fonts and threads start here
  for (auto _ : state) {
    view.Paint(frame);
    benchmark::DoNotOptimize(frame.rgb.data());
  }
}
BENCHMARK(BM_PaintGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame as GameView paints it, on a chosen number of threads.
void BM_PaintGameFrameOnThreads(benchmark::State& state) {
  const std::unique_ptr<tf::GameSession> game = GameOn(8);
  tf::Framebuffer frame(1080, 1920);
  tf::Renderer renderer;
  tf::UiRasterizer ui;
  tf::BandWorkers workers(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    renderer.Prepare(game->engine().world(), frame);
    ui.Prepare(tf::UiDrawListBuilder::Build(game->engine().world()), frame);
    workers.Run(renderer.bandCount(), [&](int band, tf::BandScratch& scratch) {
      renderer.DrawBand(band, frame, scratch);
      ui.DrawRows(frame, renderer.BandTop(band), renderer.BandBottom(band));
    });
    benchmark::DoNotOptimize(frame.rgb.data());
  }
}
BENCHMARK(BM_PaintGameFrameOnThreads)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
// Where a frame's time goes: turning the world into binned screen triangles (serial, before the
// bands), and the bands' clears alone.
namespace {
void BM_PrepareBoard(benchmark::State& state) {
  const std::unique_ptr<tf::GameSession> game = GameOn(static_cast<int>(state.range(0)));
  tf::Framebuffer frame(1080, 1920);
  tf::Renderer renderer;
  for (auto _ : state) renderer.Prepare(game->engine().world(), frame);
}
BENCHMARK(BM_PrepareBoard)->ArgName("side")->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

void BM_ClearFrameOnly(benchmark::State& state) {
  tf::Engine empty;  // no camera: every band is its clear
  tf::Framebuffer frame(1080, 1920);
  tf::Renderer renderer;
  for (auto _ : state) renderer.Draw(empty.world(), frame);
}
BENCHMARK(BM_ClearFrameOnly)->Unit(benchmark::kMillisecond);

}  // namespace
