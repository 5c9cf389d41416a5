// The front-ends' own costs: a terminal frame of 200×60 cells, and a window from start-up to
// its first presented frame (SDL's dummy video driver, so the figure is ours and SDL's, not
// the X server's).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/GameSession.h"
#include "app/GameView.h"
#include "app/frontends/TerminalCanvas.h"
#include "app/frontends/ViewHooks.h"
#include "app/frontends/WindowFrontend.h"
#include "bench/BenchBoards.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"

namespace {

// The 8×8 board with its HUD, drawn for a 200×60 terminal, then turned into escape sequences.
void BM_TerminalFrame(benchmark::State& state) {
  std::unique_ptr<tf::GameSession> game = tf::bench::SessionWithBoard(8);
  tf::Engine& engine = game->engine();
  tf::GameView view(engine, 200, 120, /*drawOnRead=*/true);
  engine.scenes().RequestLoad(tf::SceneNames::kGame);
  engine.RunFrame();
  tf::TerminalCanvas canvas;
  canvas.Resize(200, 60);
  tf::Framebuffer frame(200, 120);
  const bool everyCell = state.range(0) == 1;
  size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<tf::TerminalCanvas::TextRun> texts = tf::PaintForTerminal(view, frame, 200, 60);
    if (everyCell) canvas.Invalidate();
    bytes = canvas.Update(frame, texts).size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TerminalFrame)->Arg(0)->Arg(1)->ArgNames({"resend_all"})->Unit(benchmark::kMicrosecond);

void BM_WindowStartToFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (auto _ : state) {
    std::unique_ptr<tf::GameSession> game = tf::bench::SessionWithBoard(8);
    tf::WindowFrontend window;
    if (!window.Open({.maxFrames = 1})) {
      state.SkipWithError(window.refusal().c_str());
      break;
    }
    tf::GameView view(game->engine(), 540, 960, /*drawOnRead=*/false);
    game->Begin(tf::SceneNames::kSplash);
    window.Run(game->engine(), tf::ConnectWindow(view, window));
  }
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
