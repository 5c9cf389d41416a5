#include "platform/Engine.h"

#include <cassert>

#include "platform/audio/Audio.h"
#include "platform/base/ShortestFloat.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/services/Debug.h"
#include "platform/services/OutboxSender.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"
#include "platform/time/Tweens.h"

namespace tf {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : Engine(Clock::Fixed()) {}

Engine::Engine(const Clock& clock)
    : clock_(std::make_unique<Clock>(clock)),
      scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<Tweens>()),
      input_(std::make_unique<Input>()),
      services_(std::make_unique<Services>()),
      physics_(std::make_unique<Physics>()),
      audio_(std::make_unique<Audio>()),
      previous_(g_current) {
  world_ = std::make_unique<World>();
  scenes_ = std::make_unique<SceneManager>(*world_);
  scenes_->SetObserver([this](const std::string& name) { services_->events.Record(EventKind::kScene, {{"name", name}}); });
  scenes_->SetErrorLog([](const std::string& line) { Debug::Log(line); });
  g_current = this;
  Scheduler::SetCurrent(scheduler_.get());
}

Engine::~Engine() {
  // The world goes first: OnDestroy hooks may still reach the store and the log.
  scenes_.reset();
  world_.reset();
  audio_.reset();
  physics_.reset();
  services_.reset();
  g_current = previous_;
  Scheduler::SetCurrent(previous_ ? previous_->scheduler_.get() : nullptr);
}

Engine& Engine::Current() {
  assert(g_current && "No engine is running: create a tf::Engine first");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::SetDrawStep(std::function<void()> step) { drawStep_ = std::move(step); }

// The frame. Every "next frame", "end of frame" and "after the handler has returned" of the
// game rests on this order; change it only together with tests/platform/FrameOrderTest.cpp.
void Engine::RunFrame() {
  clock_->Advance();                                                 // 1. time moves; input of this frame
  input_->BeginFrame();
  scheduler_->BeginFrame(clock_->time(), clock_->frameCount());
  audio_->Advance(clock_->time(), listenerVolume_);                  //    the mixer gets what the sources did last
                                                                     //    frame; play positions move to this time
  scenes_->ApplyPending();                                           // 2. a requested scene replaces the old
  world_->StartPending();                                            // 3. Start, by execution order
  physics_->Step();                                                  // 4. trigger enter / exit
  world_->UpdateAll();                                               // 5. Update
  services_->mainThread.Drain();                                     // 6. work handed back by service threads,
  if (services_->formPosts) services_->formPosts->Tick();            //    a form post whose retry is due,
  scheduler_->ResumeDue(clock_->time(), clock_->frameCount());       //    then routines, then delayed calls
  tweens_->Advance(clock_->time(), clock_->frameCount());            // 7. tweens and value animations
  if (drawStep_) drawStep_();                                        // 8. draw: 3D view, then UI
  scheduler_->ResumeEndOfFrame();                                    // 9. end-of-frame waits see the drawn frame
  world_->FlushDestroys(clock_->time(), clock_->frameCount());       // 10. destroys last: nothing above
                                                                     //     meets a freed object
}

void Engine::SetListenerVolume(float volume) {
  listenerVolume_ = volume;
  services_->events.Record(EventKind::kListenerVolume, {{"value", ShortestFloat(volume)}});
}

}  // namespace tf
