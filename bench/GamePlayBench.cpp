// A frame of play: an 8×8 board while the cube steps across it, on the real game scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameSession.h"
#include "bench/BenchBoards.h"
#include "core/PlayerMover.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

// A snake over eight rows of eight: the cube can always step on, left or right along a row,
// then up into the next.
void BM_FrameWhileTheCubeSteps(benchmark::State& state) {
  std::unique_ptr<tf::GameSession> game = tf::bench::SessionWithBoard(8);
  tf::GameSession& session = *game;
  tf::Engine& engine = session.engine();
  engine.scenes().RequestLoad(tf::SceneNames::kGame);
  engine.RunFrame();

  int row = 0;
  int column = 0;
  long steps = 0;
  // Looked up once a level: the frame is what is measured, not a search of the scene.
  tf::PlayerMover* mover = engine.world().FindObjectOfType<tf::PlayerMover>();
  for (auto _ : state) {
    if (!mover->isMoving) {
      // Boustrophedon: right along even rows, left along odd ones, up at the ends.
      const bool rightward = row % 2 == 0;
      if ((rightward && column == 7) || (!rightward && column == 0)) {
        if (row == 7) {
          state.PauseTiming();
          row = column = 0;
          engine.scenes().RequestLoad(tf::SceneNames::kGame);
          engine.RunFrame();
          mover = engine.world().FindObjectOfType<tf::PlayerMover>();
          state.ResumeTiming();
          continue;
        }
        mover->MoveUp();
        ++row;
      } else if (rightward) {
        mover->MoveRight();
        ++column;
      } else {
        mover->MoveLeft();
        --column;
      }
      ++steps;
    }
    engine.RunFrame();
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_FrameWhileTheCubeSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
