// Encoding a drawn 1080x1920 frame as PNG, as a capture or a share does inside one frame.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameSession.h"
#include "navigation/SceneNames.h"
#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"

namespace {

// A real game frame: gradient, lit faces and edges, which is what captures hold.
tf::Framebuffer GameFrame() {
  tf::SessionOptions options;
  options.assetsFolder = TILEFALL_ASSETS_DIR;
  options.echoLogToStderr = false;
  tf::GameSession session(options);
  tf::Services::Current().resources->Override("Level1", R"({"level": ["10000000","00000000","00000000","00000000","00000000","00000000","00000000","00000000"]})");
  session.engine().scenes().RequestLoad(tf::SceneNames::kGame);
  session.engine().RunFrame();
  tf::Framebuffer frame(1080, 1920);
  tf::Renderer().Draw(session.engine().world(), frame);
  return frame;
}

void BM_EncodeGameFrame(benchmark::State& state) {
  const tf::Framebuffer frame = GameFrame();
  size_t bytes = 0;
  for (auto _ : state) bytes = tf::Png::Encode(frame).size();
  state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_EncodeGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace
