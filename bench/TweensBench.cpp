// Cost of step 7 with many moving objects: a board's worth of falling tiles is a few dozen,
// so a few thousand tweens is far beyond a real frame. Also the cost of one curve evaluation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Ease.h"
#include "platform/time/Tweens.h"

namespace {

// Each iteration is one engine frame whose step 7 moves `count` objects (half Move, half
// MoveY), restarted as they end; the objects carry no components, so the frame is mostly tweens.
void BM_TweensFrame(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  tf::Engine engine;
  std::vector<tf::GameObject*> objects;
  for (int i = 0; i < count; ++i) objects.push_back(&tf::GameObject::Create("moved"));
  engine.RunFrame();
  for (auto _ : state) {
    if (engine.tweens().activeCount() == 0) {
      for (int i = 0; i < count; ++i) {
        tf::GameObject& object = *objects[static_cast<size_t>(i)];
        if (i % 2 == 0) {
          tf::Tweens::Move(object, {1.0f, 0.0f, 1.0f}, 0.25f, tf::Ease::OutQuad);
        } else {
          tf::Tweens::MoveY(object, -100.0f, 0.25f);
        }
      }
    }
    engine.RunFrame();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweensFrame)->Arg(64)->Arg(4096);

void BM_Evaluate(benchmark::State& state) {
  const auto ease = static_cast<tf::Ease>(state.range(0));
  float t = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tf::Evaluate(ease, t));
    t = t >= 1.0f ? 0.0f : t + 0.001f;
  }
  state.SetLabel(std::string(tf::EaseName(ease)));
}
BENCHMARK(BM_Evaluate)->Arg(static_cast<int>(tf::Ease::OutQuad))->Arg(static_cast<int>(tf::Ease::InOutElastic))
    ->Arg(static_cast<int>(tf::Ease::OutBounce));

}  // namespace
