// The physics on a 20×20 board of tile trigger boxes (400 volumes): the cube's step ray, and
// the contact step with the board standing still or one small box crossing it.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr int kBoardSide = 20;

// Tiles as the game builds them: a root per cell, its child holding a 0.9 trigger box.
void BuildBoard(int side) {
  for (int x = 0; x < side; ++x) {
    for (int z = 0; z < side; ++z) {
      tf::GameObject& root = tf::GameObject::Create("TileWithGem");
      root.transform().SetPosition({x - side / 2.0f, 0.0f, z - side / 2.0f});
      tf::GameObject& tile = tf::GameObject::Create("Tile", &root);
      tf::BoxCollider& box = tile.AddComponent<tf::BoxCollider>();
      box.isTrigger = true;
      box.center = {0.0f, 0.45f, 0.0f};
      box.size = tf::Vector3(0.9f);
    }
  }
}

// One step ray of length 1.0 from a cube's centre over a tile, in turn along the four board
// directions and from different cells; half of them reach a neighbour, the edge ones do not.
void BM_StepRay(benchmark::State& state) {
  tf::Engine engine;
  engine.physics().queriesHitTriggers = true;
  BuildBoard(kBoardSide);
  engine.RunFrame();
  const tf::Vector3 directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  std::vector<tf::Vector3> origins;
  for (int i = 0; i < 64; ++i)
    origins.push_back({(i * 7 % kBoardSide) - kBoardSide / 2.0f, 0.6f, (i * 13 % kBoardSide) - kBoardSide / 2.0f});
  size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    tf::RaycastHit hit;
    hits += tf::Physics::Raycast(origins[i % origins.size()], directions[i % 4], 1.0f, tf::kAllLayers, hit);
    ++i;
  }
  benchmark::DoNotOptimize(hits);
  state.counters["volumes"] = static_cast<double>(engine.physics().volumeCount());
}
BENCHMARK(BM_StepRay);

// Step 4 alone, with nothing moving: the board of a level waiting for input.
void BM_ContactStepStill(benchmark::State& state) {
  tf::Engine engine;
  BuildBoard(static_cast<int>(state.range(0)));
  engine.RunFrame();
  for (auto _ : state) engine.physics().Step();
  state.counters["volumes"] = static_cast<double>(engine.physics().volumeCount());
}
BENCHMARK(BM_ContactStepStill)->Arg(10)->Arg(kBoardSide);

// Step 4 with one small solid box sliding along a row, 0.1 units per step, entering and
// leaving a tile every few steps (the contacts are delivered to the tile's and box's objects).
void BM_ContactStepOneMover(benchmark::State& state) {
  tf::Engine engine;
  BuildBoard(kBoardSide);
  tf::GameObject& cube = tf::GameObject::Create("Player");
  cube.AddComponent<tf::BoxCollider>().size = tf::Vector3(0.8f);
  engine.RunFrame();
  float x = -kBoardSide / 2.0f;
  for (auto _ : state) {
    x += 0.1f;
    if (x > kBoardSide / 2.0f) x = -kBoardSide / 2.0f;
    cube.transform().SetPosition({x, 0.6f, 0.0f});
    engine.physics().Step();
  }
}
BENCHMARK(BM_ContactStepOneMover);

}  // namespace
