// The UI's share of a frame: building the in-game HUD's draw list and rasterizing it over the
// 3D view, at the reference size and at half of it. The whole frame's budget is 8 ms at
// 1080×1920 and 3 ms at 540×960; the UI aims at 2 ms and 1 ms of that.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameSession.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Store.h"
#include "platform/render/Framebuffer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiRasterizer.h"

namespace {

// The game scene with its HUD; level index 0 also shows the tutorial card, the busiest HUD.
std::unique_ptr<tf::GameSession> GameWithHud() {
  tf::SessionOptions options;
  options.assetsFolder = TILEFALL_ASSETS_DIR;
  options.echoLogToStderr = false;
  auto session = std::make_unique<tf::GameSession>(options);
  tf::Store::SetInt("Level", 0);
  session->engine().scenes().RequestLoad(tf::SceneNames::kGame);
  session->engine().RunFrame();
  return session;
}

// A stand-in for the 3D view under the UI, so blending reads real pixels.
tf::Framebuffer Backdrop(int width, int height) {
  tf::Framebuffer frame(width, height);
  for (size_t i = 0; i < frame.rgb.size(); ++i) frame.rgb[i] = static_cast<std::uint8_t>((i * 7) & 0xFF);
  return frame;
}

void BM_HudDrawList(benchmark::State& state) {
  auto session = GameWithHud();
  tf::UiInput input(session->engine().world());
  size_t commands = 0;
  for (auto _ : state) {
    tf::UiDrawList list = tf::UiDrawListBuilder::Build(session->engine().world(), &input);
    commands = list.commands.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_HudDrawList)->Unit(benchmark::kMicrosecond);

// Build and rasterize, as the draw step does every frame; glyphs were rendered by then.
void BM_HudFrame(benchmark::State& state) {
  auto session = GameWithHud();
  tf::UiInput input(session->engine().world());
  tf::UiRasterizer rasterizer;
  const int width = static_cast<int>(state.range(0));
  tf::Framebuffer frame = Backdrop(width, width * 16 / 9);
  rasterizer.Draw(tf::UiDrawListBuilder::Build(session->engine().world(), &input), frame);
  for (auto _ : state) {
    rasterizer.Draw(tf::UiDrawListBuilder::Build(session->engine().world(), &input), frame);
    benchmark::DoNotOptimize(frame.rgb.data());
  }
}
BENCHMARK(BM_HudFrame)->Arg(1080)->Arg(540)->Unit(benchmark::kMicrosecond);

}  // namespace
