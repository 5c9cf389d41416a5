#include "platform/Engine.h"

#include <cassert>
#include <cstdio>

#include "platform/services/Analytics.h"
#include "platform/audio/AudioListener.h"
#include "platform/services/DebugLog.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Resources.h"
#include "platform/base/ShortestFloat.h"

namespace tf {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Clock clock) : clock_(clock), previous_(g_current) {
  world_ = std::make_unique<World>();
  scenes_ = std::make_unique<SceneManager>(*world_);
  scenes_->SetObserver([this](const std::string& name) { events_.Record("scene", {{"name", name}}); });
  scenes_->SetErrorLog([](const std::string& line) { Engine::Log(line); });
  g_current = this;
  Scheduler::SetCurrent(&scheduler_);
}

Engine::~Engine() {
  // The world goes first: OnDestroy hooks may still reach the store and the log.
  scenes_.reset();
  world_.reset();
  g_current = previous_;
  Scheduler::SetCurrent(previous_ ? &previous_->scheduler_ : nullptr);
}

Engine& Engine::Current() {
  assert(g_current && "No engine is running: create a tf::Engine first");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// The frame. Every "next frame", "end of frame" and "after the handler has returned" of the
// game rests on this order; change it only together with tests/platform/FrameOrderTest.cpp.
void Engine::RunFrame() {
  clock_.Advance();                                                  // 1. time moves; input of this frame
  input_.BeginFrame();
  scheduler_.BeginFrame(clock_.time(), clock_.frameCount());
  audio_.Advance(clock_.time(), listenerVolume_);                    //    the mixer gets what the sources did last
                                                                     //    frame; play positions move to this time
  scenes_->ApplyPending();                                           // 2. a requested scene replaces the old
  world_->StartPending();                                            // 3. Start, by execution order
  physics_.Step();                                                   // 4. trigger enter / exit
  world_->UpdateAll();                                               // 5. Update
  scheduler_.ResumeDue(clock_.time(), clock_.frameCount());          // 6. routines, then delayed calls
  tweens_.Advance(clock_.time(), clock_.frameCount());               // 7. tweens and value animations
  if (drawStep_) drawStep_();                                        // 8. draw: 3D view, then UI
  scheduler_.ResumeEndOfFrame();                                     // 9. end-of-frame waits see the drawn frame
  world_->FlushDestroys(clock_.time(), clock_.frameCount());         // 10. destroys last: nothing above
                                                                     //     meets a freed object
}

void Engine::SetStore(std::unique_ptr<KeyValueStore> store) { store_ = std::move(store); }
void Engine::SetResources(std::unique_ptr<Resources> resources) { resources_ = std::move(resources); }
void Engine::SetLog(std::unique_ptr<DebugLog> log) {
  log_ = std::move(log);
  if (log_) log_->SetObserver([this](const std::string& line) { events_.Record("log", {{"text", line}}); });
}

void Engine::SetAnalytics(std::unique_ptr<Analytics> analytics) { analytics_ = std::move(analytics); }

KeyValueStore& Engine::Store() {
  Engine& engine = Current();
  assert(engine.store_ && "The engine has no KeyValueStore: the app sets one before the first frame");
  return *engine.store_;
}

Resources& Engine::Assets() {
  Engine& engine = Current();
  assert(engine.resources_ && "The engine has no Resources: the app sets them before the first frame");
  return *engine.resources_;
}

void Engine::Log(std::string_view line) {
  if (g_current && g_current->log_) {
    g_current->log_->Log(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Engine::SetListenerVolume(float volume) {
  listenerVolume_ = volume;
  events_.Record("listener_volume", {{"value", ShortestFloat(volume)}});
}

float AudioListener::volume() { return Engine::Current().listenerVolume(); }
void AudioListener::SetVolume(float volume) { Engine::Current().SetListenerVolume(volume); }

float Input::GetAxisRaw(std::string_view axis) { return Engine::Current().input().Axis(axis); }
bool Input::GetKeyDown(std::string_view key) { return Engine::Current().input().KeyDown(key); }

}  // namespace tf
